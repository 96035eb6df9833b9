pragma ComponentBehavior: Bound
import QtQuick

// A soft shadow under a rounded card, made of translucent layers: shader effects are dropped by the
// software renderer. Place it behind the card with the same geometry.
Item {
    id: shadow

    property real radius: Theme.radius
    // How far the card seems to float, in canvas units.
    property int depth: 16
    property color color: Theme.shadow
    property real strength: 0.09

    Repeater {
        model: 5
        Rectangle {
            required property int index
            readonly property real spread: shadow.depth * (index + 1) / 5
            x: -spread
            y: -spread + shadow.depth * 0.5
            width: shadow.width + 2 * spread
            height: shadow.height + 2 * spread
            radius: shadow.radius + spread
            color: shadow.color
            opacity: shadow.strength * (1 - index / 5)
        }
    }
}
