import QtQuick

// A rounded white card that floats a little over what is behind it.
Item {
    id: card

    property color color: Theme.white
    property real radius: Theme.radius
    property int depth: 16
    property real padding: Theme.margin * 0.75
    // Children go inside the padding.
    default property alias content: inner.data
    readonly property Item contentItem: inner

    implicitWidth: inner.childrenRect.width + 2 * padding
    implicitHeight: inner.childrenRect.height + 2 * padding

    Shadow {
        anchors.fill: face
        radius: face.radius
        depth: card.depth
        visible: card.depth > 0
    }

    Rectangle {
        id: face
        anchors.fill: parent
        radius: card.radius
        color: card.color
    }

    Item {
        id: inner
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
