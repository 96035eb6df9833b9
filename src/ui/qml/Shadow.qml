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

    // Five layers, each wider and fainter than the one before. They are round only while shown: the
    // software renderer keeps a corner picture for each rounded rectangle, hidden or not.
    Rectangle {
        readonly property real spread: shadow.depth * 0.2
        x: -spread
        y: -spread + shadow.depth * 0.5
        width: shadow.width + 2 * spread
        height: shadow.height + 2 * spread
        radius: shadow.visible ? shadow.radius + spread : 0
        color: shadow.color
        opacity: shadow.strength
    }
    Rectangle {
        readonly property real spread: shadow.depth * 0.4
        x: -spread
        y: -spread + shadow.depth * 0.5
        width: shadow.width + 2 * spread
        height: shadow.height + 2 * spread
        radius: shadow.visible ? shadow.radius + spread : 0
        color: shadow.color
        opacity: shadow.strength * 0.8
    }
    Rectangle {
        readonly property real spread: shadow.depth * 0.6
        x: -spread
        y: -spread + shadow.depth * 0.5
        width: shadow.width + 2 * spread
        height: shadow.height + 2 * spread
        radius: shadow.visible ? shadow.radius + spread : 0
        color: shadow.color
        opacity: shadow.strength * 0.6
    }
    Rectangle {
        readonly property real spread: shadow.depth * 0.8
        x: -spread
        y: -spread + shadow.depth * 0.5
        width: shadow.width + 2 * spread
        height: shadow.height + 2 * spread
        radius: shadow.visible ? shadow.radius + spread : 0
        color: shadow.color
        opacity: shadow.strength * 0.4
    }
    Rectangle {
        readonly property real spread: shadow.depth * 1
        x: -spread
        y: -spread + shadow.depth * 0.5
        width: shadow.width + 2 * spread
        height: shadow.height + 2 * spread
        radius: shadow.visible ? shadow.radius + spread : 0
        color: shadow.color
        opacity: shadow.strength * 0.2
    }
}
