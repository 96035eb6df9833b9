pragma ComponentBehavior: Bound

import QtQuick
import Keelmark.Platform
import Keelmark.Ui

// The streak's avatar: a beaming face after three finds in a row, a glum one after three losses.
// It bounces in and fades with its panel.
Item {
    id: avatar

    property Panel panel: null
    property bool happy: true

    anchors.fill: parent
    z: 150
    visible: panel && panel.active
    opacity: panel ? panel.opacity : 0

    Rectangle { anchors.fill: parent; color: "#66021C39" }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        scale: 0.6 + 0.4 * avatar.opacity
        Rectangle {
            id: face
            anchors.horizontalCenter: parent.horizontalCenter
            width: 420
            height: 420
            radius: width / 2
            color: avatar.happy ? Theme.amber : Theme.sky
            border.width: 14
            border.color: Theme.white
            SequentialAnimation on y {
                running: avatar.visible
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: -36; duration: 380; easing.type: Easing.OutQuad }
                NumberAnimation { from: -36; to: 0; duration: 380; easing.type: Easing.InQuad }
            }
            // Eyes.
            Repeater {
                model: 2
                delegate: Rectangle {
                    required property int index
                    x: index === 0 ? 120 : 250
                    y: 140
                    width: 50
                    height: avatar.happy ? 60 : 40
                    radius: 25
                    color: Theme.navy
                }
            }
            // The mouth: the lower or the upper half of a ring.
            Item {
                x: 110
                y: avatar.happy ? 190 : 270
                width: 200
                height: 100
                clip: true
                Rectangle {
                    y: avatar.happy ? -100 : 0
                    width: 200
                    height: 200
                    radius: 100
                    color: "transparent"
                    border.width: 22
                    border.color: Theme.navy
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: avatar.happy ? qsTr("Three in a row!") : qsTr("Keep looking closely")
            color: Theme.white
            // Outlined, so that it reads over a bright photo too.
            style: Text.Outline
            styleColor: Theme.navyDeep
            font.family: Theme.font
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
        }
    }
}
