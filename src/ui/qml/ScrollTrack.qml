import QtQuick

// A thin bar at the edge of a list that shows where the view stands; it shows only when there is
// more to scroll.
Item {
    id: track

    required property Flickable view
    property color color: Theme.inkFaint

    width: 10
    visible: track.view.visibleArea.heightRatio < 1
    opacity: track.view.moving ? 0.9 : 0.5

    Behavior on opacity {
        NumberAnimation { duration: Theme.fade }
    }

    Rectangle {
        width: parent.width
        radius: width / 2
        y: Math.max(0, Math.min(track.height - height, track.view.visibleArea.yPosition * track.height))
        height: Math.max(width * 4, track.view.visibleArea.heightRatio * track.height)
        color: track.color
    }
}
