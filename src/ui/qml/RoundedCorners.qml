import QtQuick

// Rounds the corners of a picture that fills a rounded card. A card's clip is square, and shader
// masks are dropped by the software renderer, so the four pieces outside the card's arcs are painted
// over the picture in the colour behind the card. Place it over the picture, filling the card.
Item {
    id: corners

    property real radius: Theme.radius
    // What lies behind the card.
    property color color: Theme.paper

    anchors.fill: parent

    // The top-left piece, turned a quarter for each corner after it, clockwise.
    component Corner: Canvas {
        property int quarter
        property color color
        rotation: quarter * 90
        onColorChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d");
            const r = width;
            ctx.reset();
            ctx.fillStyle = color;
            ctx.beginPath();
            ctx.moveTo(0, 0);
            ctx.lineTo(r, 0);
            ctx.arc(r, r, r, -Math.PI / 2, Math.PI, true);
            ctx.closePath();
            ctx.fill();
        }
    }

    Corner { quarter: 0; width: Math.ceil(corners.radius); height: width; color: corners.color }
    Corner {
        quarter: 1; width: Math.ceil(corners.radius); height: width; color: corners.color
        x: corners.width - width
    }
    Corner {
        quarter: 2; width: Math.ceil(corners.radius); height: width; color: corners.color
        x: corners.width - width; y: corners.height - height
    }
    Corner {
        quarter: 3; width: Math.ceil(corners.radius); height: width; color: corners.color
        y: corners.height - height
    }
}
