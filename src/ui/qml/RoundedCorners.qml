import QtQuick

// Rounds the corners of a picture that fills a rounded card. Qt Quick clips to rectangles, and the
// software renderer takes no masks, so the pieces outside the card's curve are covered in the colour
// behind the card: by a border round on its inside, clipped to the card. Place it over the picture,
// filling the card.
Item {
    id: corners

    property real radius: Theme.radius
    // What lies behind the card.
    property color color: Theme.paper

    anchors.fill: parent
    clip: true

    // The border's outer curve, centred on the card's, must pass beyond the card's corner (at the
    // radius times the square root of 2 from that centre). Half the radius is enough and keeps the
    // renderer's corner picture, whose side is twice the outer radius, small.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -corners.radius / 2
        radius: 1.5 * corners.radius
        color: "transparent"
        border.width: corners.radius / 2
        border.color: corners.color
    }
}
