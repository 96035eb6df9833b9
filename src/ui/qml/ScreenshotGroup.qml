import QtQuick
import Keelmark.Platform

// A group of screenshot buttons: an opener that expands to a capture and a close button, in a row or,
// where a screen has room only for a column, one above the other. A screen places it with its own
// three buttons and answers the three taps.
Grid {
    id: group

    property Button opener: null
    property Button capture: null
    property Button close: null
    // Names the three buttons for the screen that places them: <name>Open, <name>Capture, <name>Close.
    property string name: "screenshot"

    signal openClicked()
    signal captureClicked()
    signal closeClicked()

    property bool vertical: false

    columns: vertical ? 1 : 3
    spacing: Theme.gapSmall
    layoutDirection: Qt.RightToLeft

    IconButton {
        objectName: group.name + "Open"
        button: group.opener
        dark: true
        fill: Theme.navy
        iconName: "photo_camera"
        onClicked: group.openClicked()
    }
    IconButton {
        objectName: group.name + "Close"
        button: group.close
        dark: true
        fill: Theme.navy
        iconName: Theme.iconClose
        onClicked: group.closeClicked()
    }
    IconButton {
        objectName: group.name + "Capture"
        button: group.capture
        fill: Theme.amber
        iconName: "camera"
        onClicked: group.captureClicked()
    }
}
