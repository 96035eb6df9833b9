import QtQuick
import QtQuick.Layouts
import Keelmark.Ui
import Keelmark.Voyage

// The swipe quiz: the photo on a card, swiped left when the deficiency would detain the ship and
// right when it would not, with its clock, its counts and the answer after each swipe.
Item {
    id: root

    required property DetainableDef scene
    readonly property DetainableDef quiz: scene
    // Held sideways the quiz is laid out on a canvas as high as an upright phone's is wide, scaled up
    // to the window, with the readings on the left and the card on the right.
    readonly property bool wide: width > height
    readonly property real landsScale: wide ? Math.min(Math.sqrt(width / 886), width / 1920) : 1

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.navy }
            GradientStop { position: 1.0; color: Theme.navyDeep }
        }
    }

    Item {
        id: page
        width: root.width / root.landsScale
        height: root.height / root.landsScale
        scale: root.landsScale
        transformOrigin: Item.TopLeft

        ColumnLayout {
            id: top
            x: Theme.margin
            y: Theme.margin
            width: (root.wide ? page.width * 0.42 : page.width) - 2 * Theme.margin
            spacing: Theme.gap
            RowLayout {
                Layout.fillWidth: true
                Heading { Layout.fillWidth: true; dark: true; level: 2; text: qsTr("Detain or not?") }
                IconButton { objectName: "quizHelp"; dark: true; iconName: "help_outline"; onClicked: root.quiz.showinstructionpanel() }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                Chip { objectName: "quizCount"; icon: "photo_library"; text: root.quiz.questioncountext.text }
                Chip { objectName: "quizRight"; icon: "check"; text: root.quiz.correctanscount.text }
                Chip { objectName: "quizWrong"; icon: "close"; text: root.quiz.incorrectanscount.text }
                Item { Layout.fillWidth: true }
            }
            // The clock, and the score at its end: four readings of up to three figures are more than
            // a phone's width holds in one row.
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap
                Text {
                    objectName: "quizSeconds"
                    text: root.quiz.displayremainingtime.text
                    color: Theme.white
                    font.family: Theme.font
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                }
                Rectangle {
                    Layout.fillWidth: true
                    height: 28
                    radius: 14
                    color: Theme.navyLine
                    Rectangle {
                        height: parent.height
                        radius: height / 2
                        width: parent.width * Math.max(0, Math.min(1, root.quiz.imageProgress.fill))
                        color: root.quiz.imageProgress.fill < 0.4 ? Theme.red : Theme.sky
                    }
                }
                Chip { objectName: "quizScore"; icon: "stars"; text: root.quiz.showscore.text }
            }
        }

        // The card: it follows the finger a little, and flies off to the side it was swiped to.
        Item {
            id: stage
            x: root.wide ? top.x + top.width : 0
            y: root.wide ? Theme.margin : top.y + top.height + Theme.gap
            width: page.width - x
            height: (root.wide ? page.height - Theme.margin : hints.y - Theme.gap) - y

            Rectangle {
                id: card
                objectName: "quizCard"
                readonly property real fly: root.quiz.Nextimage.active
                                            ? (root.quiz.Nextimage.trigger === "LeftSwipe" ? -1 : 1) : 0
                readonly property real follow: drag.active ? drag.translation.x : 0
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.horizontalCenterOffset: fly !== 0 ? fly * page.width * 0.18 : follow * 0.5
                anchors.verticalCenter: parent.verticalCenter
                height: Math.min(parent.height, (parent.width - 2 * Theme.margin) * 1728 / 1080)
                width: height * 1080 / 1728
                radius: Theme.radius
                rotation: fly !== 0 ? fly * 8 : follow * 0.02
                color: Theme.white
                border.width: 16
                border.color: root.quiz.RedGreenBorder.color === "right" ? Theme.green
                            : root.quiz.RedGreenBorder.color === "wrong" ? Theme.red : Theme.white
                Behavior on anchors.horizontalCenterOffset { NumberAnimation { duration: Theme.slide; easing.type: Easing.OutCubic } }
                Behavior on rotation { NumberAnimation { duration: Theme.slide } }

                Image {
                    anchors.fill: parent
                    anchors.margins: parent.border.width
                    source: root.quiz.Showimage.source
                    fillMode: Image.PreserveAspectCrop
                }
                AnswerMark {
                    anchors.centerIn: parent
                    visible: root.quiz.tickcrossparent.active
                    opacity: root.quiz.tickcrossparent.opacity
                    correct: root.quiz.answeredRight
                    size: 260
                }
                DragHandler {
                    id: drag
                    target: null
                    function at(p) { return root.mapFromItem(null, p.x, p.y) }
                    onActiveChanged: {
                        if (active) {
                            const p = at(centroid.scenePressPosition)
                            root.quiz.swipe.Began(p.x, p.y)
                        } else {
                            const p = at(centroid.scenePosition)
                            root.quiz.swipe.Ended(p.x, p.y)
                        }
                    }
                    onTranslationChanged: if (active) {
                        const p = at(centroid.scenePosition)
                        root.quiz.swipe.Moved(p.x, p.y)
                    }
                }
            }
        }

        // Which way is which: under the card upright, under the readings turned.
        RowLayout {
            id: hints
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            x: Theme.margin
            width: top.width
            BodyText { dark: true; soft: true; text: qsTr("← Detainable"); font.weight: Font.Bold }
            BodyText { dark: true; soft: true; horizontalAlignment: Text.AlignRight; text: qsTr("Not detainable →"); font.weight: Font.Bold }
        }

        PopUp {
            objectName: "quizInstruction"
            panel: root.quiz.popup
            title: qsTr("How to play")
            body: qsTr("Swipe the photo left if the deficiency would detain the ship, right if it would not. Five seconds a photo.")
            actions: [ PrimaryButton { objectName: "quizInstructionClose"; text: qsTr("Got it"); onClicked: root.quiz.hideINstructionPanel() } ]
        }
        PopUp {
            objectName: "quizAnswer"
            panel: root.quiz.CorrectAnsPopUp
            mark: root.quiz.answeredRight ? "right" : "wrong"
            title: root.quiz.answeredRight ? qsTr("Right") : qsTr("Not quite")
            BodyText { objectName: "quizExplanation"; label: root.quiz.ExplanationText }
            CreditLine { text: root.quiz.CreditEarnedText.text.replace(" : ", ": ") }
            CreditLine { text: root.quiz.LevelCreditsText.text.replace(" : ", ": ") }
            actions: [ PrimaryButton { objectName: "quizAnswerClose"; text: qsTr("Next"); onClicked: root.quiz.HideAnsPopup() } ]
        }
        PopUp {
            objectName: "quizTimeOut"
            panel: root.quiz.TimeOutPopUp
            title: qsTr("Time is up")
            CreditLine { text: root.quiz.TimeText.text.replace(" : ", ": ") }
            actions: [ PrimaryButton { objectName: "quizTimeOutClose"; text: qsTr("Next"); onClicked: root.quiz.HideTimeOutPopUp() } ]
        }
        PopUp {
            objectName: "quizPass"
            panel: root.quiz.Passpanel
            mark: "right"
            title: qsTr("Quiz passed")
            CreditLine { text: qsTr("Credits: %1").arg(root.quiz.passscore.text) }
            actions: [
                SecondaryButton { objectName: "quizPassHome"; text: qsTr("Home"); onClicked: root.quiz.HomeBtn() },
                PrimaryButton { objectName: "quizPassReplay"; text: qsTr("Play again"); onClicked: root.quiz.ReplayBtn() }
            ]
        }
        PopUp {
            objectName: "quizFail"
            panel: root.quiz.Failpanel
            mark: "wrong"
            title: qsTr("Not passed this time")
            CreditLine { text: qsTr("Credits: %1").arg(root.quiz.failscore.text) }
            actions: [
                SecondaryButton { objectName: "quizFailHome"; text: qsTr("Home"); onClicked: root.quiz.HomeBtn() },
                PrimaryButton { objectName: "quizFailReplay"; text: qsTr("Play again"); onClicked: root.quiz.ReplayBtn() }
            ]
        }
    }
}
