import QtQuick

// Covers the corners of its parent that lie outside the parent's rounded outline, in the colour behind
// the parent, so that a picture in a rounded card keeps the card's corners: a clip cuts square, and
// the software renderer draws no masks. Put it last in the card, over the picture.
Rectangle {
    // What lies behind the card.
    property color behind: Theme.paper
    readonly property Rectangle card: parent as Rectangle
    // Wide enough to reach the square corner from the arc: 0.42 of the radius.
    readonly property real reach: Math.ceil((card ? card.radius : 0) * 0.42) + 2

    x: -reach
    y: -reach
    width: parent.width + 2 * reach
    height: parent.height + 2 * reach
    radius: (card ? card.radius : 0) + reach
    color: "transparent"
    border.width: reach
    border.color: behind
}
