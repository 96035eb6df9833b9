import QtQuick
import Keelmark.Ui

// Where a tap landed: a green ring with a tick for a find, a red disc with a cross for a miss. It
// is drawn in the frame of the tap and pops in over a few frames after.
Item {
    id: marker

    property bool hit: true
    // A defect the player did not find, shown in the review: an amber ring with no sign.
    property bool unfound: false
    property real centreX: 0
    property real centreY: 0
    property real turn: 0
    property real counterScaleX: 1
    property real counterScaleY: 1
    readonly property int size: 120

    objectName: unfound ? "unfoundMarker" : hit ? "hitMarker" : "missMarker"
    x: centreX - width / 2
    y: centreY - height / 2
    width: size
    height: size
    transform: [
        Rotation { origin.x: marker.size / 2; origin.y: marker.size / 2; angle: -marker.turn },
        Scale {
            origin.x: marker.size / 2
            origin.y: marker.size / 2
            xScale: marker.counterScaleX * pop.value
            yScale: marker.counterScaleY * pop.value
        }
    ]

    QtObject {
        id: pop
        property real value: 1.35
    }
    NumberAnimation {
        target: pop
        property: "value"
        from: 1.35
        to: 1
        duration: Theme.fade
        easing.type: Easing.OutBack
        running: true
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -30
        visible: marker.unfound
        radius: width / 2
        color: "#33F5A623"
        border.width: 12
        border.color: Theme.amber
    }
    Rectangle {
        anchors.fill: parent
        visible: !marker.unfound
        radius: width / 2
        color: marker.hit ? "#4D2E9E6B" : Theme.red
        border.width: marker.hit ? 10 : 6
        border.color: marker.hit ? Theme.green : Theme.white
    }
    Text {
        anchors.centerIn: parent
        visible: !marker.unfound
        text: marker.hit ? Theme.iconRight : Theme.iconWrong
        font.family: Theme.icons
        font.pixelSize: marker.hit ? 76 : 70
        color: Theme.white
        style: Text.Outline
        styleColor: marker.hit ? Theme.green : Theme.red
    }
}
