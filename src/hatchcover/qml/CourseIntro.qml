import QtQuick
import QtQuick.Layouts
import Keelmark.Ui
import Keelmark.Hatchcover

// The tutorial that follows the goal panel, a hand dragging a tag onto its picture while the voice
// explains; and the instruction panel of the question type on screen.
Item {
    id: intro

    required property HatchCoverPanels panels

    Rectangle {
        objectName: "courseTutorial"
        anchors.fill: parent
        // The multiple-choice level's tutorial has no animation: nothing shows.
        visible: intro.panels.DummyImage.active && intro.panels.tutorial.length > 0
        opacity: intro.panels.DummyImage.opacity
        z: 105
        color: Theme.scrim
        MouseArea { anchors.fill: parent }

        Card {
            id: stage
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, Theme.cardWidth)
            height: 760
            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.gap
                Heading { text: qsTr("How to play"); Layout.fillWidth: true }
                // A tag travels from the tray to its picture, over and over.
                Item {
                    id: demo
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    property real t
                    NumberAnimation on t {
                        running: intro.panels.DummyImage.active
                        from: 0; to: 1; duration: 2400; loops: Animation.Infinite
                        easing.type: Easing.InOutCubic
                    }
                    Rectangle {
                        id: target
                        width: demo.width * 0.42
                        height: demo.height * 0.62
                        anchors.right: parent.right
                        anchors.top: parent.top
                        radius: Theme.radiusSmall
                        color: Theme.navyLight
                        border.width: 8
                        border.color: demo.t > 0.2 && demo.t < 0.85 ? Theme.amber : Theme.navyLine
                        Text { anchors.centerIn: parent; text: "photo"; font.family: Theme.icons; font.pixelSize: 120; color: Theme.sky }
                    }
                    Rectangle {
                        id: chip
                        width: 280; height: 100
                        radius: Theme.radiusSmall
                        color: demo.t > 0.05 ? Theme.amber : Theme.white
                        border.width: Theme.border
                        border.color: Theme.skyDark
                        x: (target.x + (target.width - width) / 2) * Math.min(1, demo.t / 0.8)
                        y: (demo.height - height) + (target.y + target.height - height - 20 - (demo.height - height)) * Math.min(1, demo.t / 0.8)
                        Text { anchors.centerIn: parent; text: qsTr("Cleat"); font.family: Theme.font; font.pixelSize: Theme.textSmall; font.weight: Font.DemiBold; color: Theme.ink }
                        Text {
                            x: parent.width * 0.55; y: parent.height * 0.45
                            text: "pan_tool_alt"; font.family: Theme.icons; font.pixelSize: 110; color: Theme.ink
                        }
                    }
                }
                PrimaryButton { objectName: "courseTutorialClose"; text: qsTr("I'm ready"); onClicked: intro.panels.OffDummyAnimationVoyage1() }
            }
        }
    }

    PopUp {
        objectName: "courseInstructionPanel"
        panel: intro.panels.InstructionPanel.active ? intro.panels.InstructionPanel : intro.panels.InstructionPanel_Voyage_3
        titleLabel: intro.panels.insLevText
        bodyLabel: intro.panels.insText
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            Text {
                text: intro.panels.hand === "drag" ? "drag_indicator" : "touch_app"
                font.family: Theme.icons
                font.pixelSize: 96
                color: Theme.skyDark
            }
            BodyText { soft: true; label: intro.panels.insVolText }
        }
        actions: [
            PrimaryButton { objectName: "courseInstructionClose"; text: qsTr("Got it"); onClicked: intro.panels.HideInstructionPanel() }
        ]
    }
}
