import QtQuick
import Keelmark.Ui
import Keelmark.Voyage

// Every panel of a voyage, each bound to its panel state. Each closes by its button, by the back
// key (the controller's back step) and, where it has one, by a swipe.
Item {
    id: panels

    required property LevelScene scene
    property real turn: 0
    readonly property GameController gc: scene.controller
    readonly property Hints hints: gc.hints
    readonly property VoyageResult result: gc.result
    // A card or the review shows: the shell's screenshot buttons leave the level's room for one beside
    // the cards, or for the corner that the cards keep clear of.
    readonly property bool carding: gc.ReadyPanel.active || gc.DefectPanel.active || hints.HintPanel.active
                                    || gc.SkipPanel.active || gc.RightAnswerPanel.active || gc.AnswerMissingPanel.active
                                    || gc.WrongAnswerPanel.active || gc.WrongAnswerMissingPanel.active
                                    || gc.QuesTimeOutPanel.active || gc.AnswerPanel.active || gc.DummyImage.active
                                    || result.ClearLevelPanel.active || result.FailedLevelPanel.active
                                    || result.congoGameClearPanel.active || result.GameClearPanel.active
                                    || gc.reviewScreen.ReviewCanvas.active

    // A frame over the canvas turned by `turn`, so that the cards in it read upright.
    component Upright: Item {
        required property real turn
        anchors.centerIn: parent
        width: turn !== 0 ? parent.height : parent.width
        height: turn !== 0 ? parent.width : parent.height
        rotation: turn
    }

    // The cards before play turn with the device itself: the layout follows it only once play begins.
    Upright {
        turn: panels.scene.turn

        PopUp {
            id: readyPopUp
            objectName: "readyPanel"
            panel: panels.gc.ReadyPanel
            title: panels.gc.textLevelNumber.text.length > 0 ? qsTr("Voyage %1").arg(panels.gc.textLevelNumber.text)
                                                             : panels.gc.LevelName.text
            BodyText { text: panels.gc.LevelName.text; font.weight: Font.Bold; visible: panels.gc.textLevelNumber.text.length > 0 }
            // The controller's own texts with bold parts; the level's name is escaped where it is set.
            BodyText { objectName: "readyHeading"; label: panels.gc.LevNum; textFormat: Text.StyledText; visible: text.length > 0 }
            BodyText { objectName: "readyGoal"; label: panels.gc.VoyageGoal; visible: text.length > 0 }
            BodyText {
                objectName: "readyText"
                label: panels.gc.QuestionNumText
                textFormat: Text.StyledText
                text: label.text.replace(/\n/g, "<br>")
            }
            BodyText { objectName: "readyMarks"; label: panels.gc.max_marks; soft: true; visible: text.length > 0 }
            BodyText { soft: true; text: qsTr("Tap each defect on the photo. Three wrong taps end a question.") }
            // The tap mode holds for the level: a single tap answers, or two taps close together.
            Switch {
                objectName: "readyDoubleTap"
                checkable: false
                text: qsTr("Answer by a double tap")
                checked: !panels.scene.touch.IsSingleTouch
                onClicked: checked ? panels.scene.touch.SingleTouchSetting() : panels.scene.touch.DoubleTouchSetting()
            }
            actions: [
                PrimaryButton { objectName: "readyStart"; text: qsTr("Start"); onClicked: panels.gc.HideReadyPanel() }
            ]
        }
        SwipeArea { parent: readyPopUp; canvas: panels; swipe: panels.scene.readySwipe }

        TapTutorial { gc: panels.gc }
    }

    // Turned with the play items, so that the cards read upright whichever way the device is held.
    Upright {
        turn: panels.turn

        PopUp {
            objectName: "defectPanel"
            panel: panels.gc.DefectPanel
            titleLabel: panels.gc.DefectTitle
            title: qsTr("Find the defects")
            BodyText { text: panels.gc.DefectCaption.text + panels.gc.DefectValue.text; visible: panels.gc.DefectValue.visible }
            actions: [
                PrimaryButton { objectName: "defectClose"; text: qsTr("Go"); onClicked: panels.gc.HideDefectPanel() }
            ]
        }

        PopUp {
            objectName: "hintPanel"
            panel: panels.hints.HintPanel
            titleLabel: panels.hints.TitleHintCountText
            bodyLabel: panels.hints.HintText
            actions: [
                PrimaryButton { objectName: "hintClose"; text: qsTr("Got it"); onClicked: panels.hints.HideHintPanel() }
            ]
        }

        PopUp {
            id: skipPopUp
            objectName: "skipPanel"
            panel: panels.gc.SkipPanel
            title: qsTr("Question skipped")
            bodyLabel: panels.gc.SkipText
            actions: [
                PrimaryButton { objectName: "skipClose"; text: qsTr("Next"); onClicked: panels.gc.HideSkipPanel() }
            ]
        }
        SwipeArea { parent: skipPopUp; canvas: panels; swipe: panels.scene.skipSwipe }

        PopUp {
            id: rightPopUp
            objectName: "rightPanel"
            panel: panels.gc.RightAnswerPanel
            mark: "right"
            title: qsTr("Well spotted!")
            BodyText { label: panels.gc.CorrectAnsTextHeading; font.weight: Font.Bold; visible: text.length > 0 }
            BodyText { objectName: "rightAnswer"; label: panels.gc.CorrectAnsText }
            CreditLine { label: panels.gc.OnCorrectQuesCreditText }
            CreditLine { label: panels.gc.OnCorrectCreditText }
            actions: [
                PrimaryButton { objectName: "rightClose"; text: qsTr("Next"); onClicked: panels.gc.HideRightAnswerPanel() }
            ]
        }
        SwipeArea { parent: rightPopUp; canvas: panels; swipe: panels.scene.rightSwipe }

        PopUp {
            objectName: "rightMissingPanel"
            panel: panels.gc.AnswerMissingPanel
            mark: "right"
            title: qsTr("Well spotted!")
            CreditLine { label: panels.gc.MissingPanel_CreditEarnedText }
            CreditLine { label: panels.gc.MissingPanel_CreditLevelCreditsText }
            actions: [
                PrimaryButton { objectName: "rightMissingClose"; text: qsTr("Next"); onClicked: panels.gc.HideMissingAnswerPanel() }
            ]
        }

        PopUp {
            id: wrongPopUp
            objectName: "wrongPanel"
            panel: panels.gc.WrongAnswerPanel
            mark: "wrong"
            title: qsTr("Out of attempts")
            BodyText { label: panels.gc.InCorrectAnsTextHeading; font.weight: Font.Bold; visible: text.length > 0 }
            BodyText { objectName: "wrongAnswer"; label: panels.gc.InCorrectAnsText }
            CreditLine { label: panels.gc.OnIncorrectQuesCreditText }
            CreditLine { label: panels.gc.OnIncorrectCreditText }
            actions: [
                PrimaryButton { objectName: "wrongClose"; text: qsTr("Next"); onClicked: panels.gc.HideWrongAnswerPanel() }
            ]
        }
        SwipeArea { parent: wrongPopUp; canvas: panels; swipe: panels.scene.wrongSwipe }

        PopUp {
            objectName: "wrongMissingPanel"
            panel: panels.gc.WrongAnswerMissingPanel
            mark: "wrong"
            title: qsTr("Out of attempts")
            CreditLine { label: panels.gc.WrongMissingPanel_CreditEarnedText }
            CreditLine { label: panels.gc.WrongMissingPanel_CreditLevelCreditsText }
            actions: [
                PrimaryButton { objectName: "wrongMissingClose"; text: qsTr("Next"); onClicked: panels.gc.HideMissingWrongAnswerPanel() }
            ]
        }

        PopUp {
            id: timeOutPopUp
            objectName: "timeOutPanel"
            panel: panels.gc.QuesTimeOutPanel
            title: qsTr("Time is up")
            CreditLine { label: panels.gc.TimeOutQuesCreditText }
            CreditLine { label: panels.gc.TimeOutCreditText }
            actions: [
                SecondaryButton { objectName: "timeOutShowAnswer"; text: qsTr("Answer"); onClicked: panels.gc.ShowAnswerPanel() },
                PrimaryButton { objectName: "timeOutClose"; text: qsTr("Next"); onClicked: panels.gc.HideTimeOutPanel() }
            ]
        }
        SwipeArea { parent: timeOutPopUp; canvas: panels; swipe: panels.scene.timeOutSwipe }

        PopUp {
            id: answerPopUp
            objectName: "answerPanel"
            panel: panels.gc.AnswerPanel
            title: qsTr("The answer")
            bodyLabel: panels.gc.TimeOutAnsText
            actions: [
                PrimaryButton { objectName: "answerClose"; text: qsTr("Next"); onClicked: panels.gc.HideAnswerPanel() }
            ]
        }
        SwipeArea { parent: answerPopUp; canvas: panels; swipe: panels.scene.answerSwipe }

        Avatar {
            objectName: "happyAvatar"
            panel: panels.gc.HappyAvatar
            happy: true
        }
        Avatar {
            objectName: "sadAvatar"
            panel: panels.gc.SadAvatar
            happy: false
        }

        ResultPanels {
            anchors.fill: parent
            result: panels.result
            share: panels.scene.share
            review: panels.gc.reviewScreen
        }

        ReviewView {
            anchors.fill: parent
            z: 250
            review: panels.gc.reviewScreen
        }
    }
}
