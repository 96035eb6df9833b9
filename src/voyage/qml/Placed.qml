import QtQuick
import Keelmark.Platform

// A play item where its placement stands for the view: its unturned box, turned about its middle.
Item {
    id: placed

    required property Placement place

    x: placed.place.x
    y: placed.place.y
    width: placed.place.width
    height: placed.place.height
    rotation: placed.place.rotation
    visible: placed.place.visible
}
