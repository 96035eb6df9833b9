import QtQuick

// Rounds the corners of a picture that fills a rounded card. Qt Quick clips to rectangles, and the
// software renderer takes no masks, so the pieces outside the card's curve are covered in the colour
// behind the card: by a border as wide as the radius, round on its inside, clipped to the card. Place
// it over the picture, filling the card.
Item {
    id: corners

    property real radius: Theme.radius
    // What lies behind the card.
    property color color: Theme.paper

    anchors.fill: parent
    clip: true

    Rectangle {
        anchors.fill: parent
        anchors.margins: -corners.radius
        radius: 2 * corners.radius
        color: "transparent"
        border.width: corners.radius
        border.color: corners.color
    }
}
