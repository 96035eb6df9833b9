pragma ComponentBehavior: Bound

import QtQuick
import Keelmark.Ui
import Keelmark.Voyage

// The question photo, placed by its node's world transform at 192 canvas units to a world unit
// (origin at the canvas centre, y up), with the tap markers on it so that they turn and zoom with it.
Item {
    id: photoLayer

    required property PhotoView view
    // Canvas units to a world unit; a view that fits the photo into less room sets fewer.
    property real units: 192

    Image {
        id: image
        objectName: "photoImage"

        source: photoLayer.view.source
        visible: photoLayer.view.visible && photoLayer.view.source.length > 0
        width: photoLayer.view.width * photoLayer.units
        height: photoLayer.view.height * photoLayer.units
        x: photoLayer.width / 2 + photoLayer.view.x * photoLayer.units - width / 2
        y: photoLayer.height / 2 - photoLayer.view.y * photoLayer.units - height / 2
        fillMode: Image.Stretch
        smooth: true
        asynchronous: false
        // Scale first, then turn: the node's order. Angles run counter-clockwise with y up.
        transform: [
            Scale {
                origin.x: image.width / 2
                origin.y: image.height / 2
                xScale: photoLayer.view.scaleX
                yScale: photoLayer.view.scaleY
            },
            Rotation {
                origin.x: image.width / 2
                origin.y: image.height / 2
                angle: -photoLayer.view.rotation
            }
        ]

        // The game's mark, centred on its place in the photo's units; it turns and zooms with the picture.
        Text {
            objectName: "photoWaterMark"
            text: "KEELMARK"
            x: image.width / 2 + photoLayer.view.WaterMark.x * photoLayer.units - width / 2
            y: image.height / 2 - photoLayer.view.WaterMark.y * photoLayer.units - height / 2
            rotation: -photoLayer.view.WaterMark.rotation
            color: Theme.white
            opacity: 0.55
            style: Text.Raised
            styleColor: Theme.shadow
            font.family: Theme.font
            font.pixelSize: Theme.textTiny
            font.weight: Font.DemiBold
            font.letterSpacing: 4
        }

        Repeater {
            model: photoLayer.view.markers
            delegate: TapMarker {
                required property var model
                hit: model.kind !== "miss"
                unfound: model.kind === "unfound"
                // Upright and of one size for the player, whatever the photo's turn and zoom.
                centreX: image.width / 2 + model.x * photoLayer.units
                centreY: image.height / 2 - model.y * photoLayer.units
                turn: photoLayer.view.markerTurn
                counterScaleX: 1 / Math.max(0.01, Math.abs(photoLayer.view.scaleX))
                counterScaleY: 1 / Math.max(0.01, Math.abs(photoLayer.view.scaleY))
            }
        }
    }
}
