import QtQuick
import QtQuick.Layouts
import Keelmark.Platform

// A rounded bar filled from the left; `value` runs from 0 to 1. Bound to a Picture it follows the
// picture's fill, colour and visibility.
Item {
    id: bar

    property Picture picture: null
    property real value: 0
    property color color: Theme.green
    property color trackColor: Theme.navyLine
    readonly property real shownValue: {
        const v = bar.picture ? bar.picture.fill : bar.value
        return isNaN(v) ? 0 : Math.max(0, Math.min(1, v))
    }

    Layout.fillWidth: true
    implicitWidth: 600
    implicitHeight: Theme.barHeight
    visible: bar.picture ? bar.picture.visible : true

    Accessible.role: Accessible.ProgressBar

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: bar.trackColor
    }

    Rectangle {
        height: parent.height
        width: bar.shownValue > 0 ? Math.max(height, bar.shownValue * parent.width) : 0
        radius: height / 2
        color: bar.picture && bar.picture.color.length > 0 ? bar.picture.color : bar.color

        Behavior on width {
            NumberAnimation { duration: Theme.slide; easing.type: Easing.OutCubic }
        }
    }
}
