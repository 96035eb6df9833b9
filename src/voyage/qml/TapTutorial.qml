pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Keelmark.Ui
import Keelmark.Voyage

// The short tutorial of the course's tap levels, while the voice explains: a finger taps a defect on
// a photo and the find is marked, over and over. The hazard level looks for a hazard instead.
PopUp {
    id: tutorial
    objectName: "tapTutorial"

    required property GameController gc
    readonly property bool hazard: gc.Voyage6Anim.active

    panel: gc.DummyImage
    title: hazard ? qsTr("Identify One Hazard") : qsTr("Find Deficiency By Tapping")

    Item {
        id: demo
        Layout.fillWidth: true
        implicitHeight: 520
        property real t
        NumberAnimation on t {
            running: tutorial.visible
            from: 0; to: 1; duration: 2600; loops: Animation.Infinite
        }

        // A photo of a hatch cover, with the spot the finger is after.
        Rectangle {
            id: photo
            anchors.fill: parent
            radius: Theme.radiusSmall
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.navyLight }
                GradientStop { position: 1.0; color: Theme.navy }
            }
            border.width: Theme.border
            border.color: Theme.navyLine
            Repeater {
                model: 5
                delegate: Rectangle {
                    required property int index
                    x: photo.width * 0.08
                    y: photo.height * (0.14 + index * 0.16)
                    width: photo.width * 0.84
                    height: 10
                    radius: 5
                    color: "#2652AEE7"
                }
            }
        }
        // The level's first question, as the play's question bar counts it.
        Chip {
            objectName: "tapTutorialCount"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.gapSmall
            icon: "photo_library"
            text: tutorial.gc.TapQueCount.text
            visible: text.length > 0
        }
        Item {
            id: spot
            x: demo.width * 0.64
            y: demo.height * 0.42
            Rectangle {
                readonly property real grow: demo.t > 0.45 ? Math.min(1, (demo.t - 0.45) / 0.25) : 0
                anchors.centerIn: parent
                width: 90 + 80 * grow
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 8
                border.color: tutorial.hazard ? Theme.amber : Theme.red
                opacity: 1 - 0.7 * grow
            }
            AnswerMark {
                anchors.centerIn: parent
                size: 96
                correct: true
                visible: demo.t > 0.5
            }
        }
        // The finger comes in from the corner, taps, and waits.
        Text {
            readonly property real reach: Math.min(1, demo.t / 0.42)
            x: demo.width * 0.15 + (spot.x - demo.width * 0.15) * reach - 20
            y: demo.height * 0.95 + (spot.y - demo.height * 0.95) * reach - 10
            scale: demo.t > 0.42 && demo.t < 0.52 ? 0.86 : 1
            text: "touch_app"
            font.family: Theme.icons
            font.pixelSize: 150
            color: Theme.white
            style: Text.Outline
            styleColor: Theme.navyDeep
        }
    }
    BodyText {
        soft: true
        text: tutorial.hazard ? qsTr("Tap the hazard on the photo before the clock runs out.")
                              : qsTr("Tap the defect on the photo before the clock runs out. Zoom in to look closer.")
    }
    actions: [
        PrimaryButton {
            objectName: "tapTutorialClose"
            text: qsTr("I'm ready")
            onClicked: tutorial.hazard ? tutorial.gc.OffDummyAnimationVoyage6() : tutorial.gc.OffDummyAnimationVoyage1()
        }
    ]
}
