import QtQuick

// A ring that turns while something is on its way.
Item {
    id: spinner

    property color color: Theme.sky
    property real thickness: 12

    implicitWidth: 120
    implicitHeight: 120

    Repeater {
        model: 12
        Rectangle {
            required property int index
            x: spinner.width / 2 - width / 2
            y: 0
            width: spinner.thickness
            height: spinner.height * 0.26
            radius: width / 2
            color: spinner.color
            opacity: 0.15 + 0.85 * (index / 11)
            transform: Rotation {
                origin.x: spinner.thickness / 2
                origin.y: spinner.height / 2
                angle: index * 30
            }
        }
    }

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
        running: spinner.visible
    }
}
