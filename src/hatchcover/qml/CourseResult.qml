pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Keelmark.Ui
import Keelmark.Voyage
import Keelmark.Hatchcover

// The end of a course level: cleared, failed, or the whole volume cleared. Their buttons go home, to
// the level map, replay the level, or review the wrong answers.
Item {
    id: results

    required property GameControls gc

    // The question counts of the level, one to a line; a line left empty takes no room.
    component Counts: ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        Repeater {
            model: [
                { name: "TotalQuestionTextss", label: results.gc.totalQuestionsText },
                { name: "CorrectAnswertextss", label: results.gc.correctAnswersText },
                { name: "incoorrect", label: results.gc.incorrectAnswersText },
                { name: "skipped", label: results.gc.skippedText }
            ]
            delegate: BodyText {
                required property var modelData
                objectName: modelData.name
                Layout.fillWidth: true
                soft: true
                font.pixelSize: Theme.textSmall
                label: modelData.label
                visible: text.length > 0 && modelData.label.visible
            }
        }
    }

    // A figure that comes without its caption.
    component Figure: CreditLine {
        required property string caption
        text: label.text.length > 0 ? caption + ": " + label.text : ""
    }

    // The height the tallest card shown needs, its badge included, for the window to fit it.
    readonly property real needed: Math.max(resultCard.card.height, failCard.card.height, clearCard.card.height) + 95

    PopUp {
        id: resultCard
        objectName: "courseResultPanel"
        panel: results.gc.ResultPanel
        mark: "right"
        title: qsTr("Voyage cleared")
        BodyText { objectName: "congratedText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; label: results.gc.congratedText; visible: text.length > 0 && label.visible }
        Counts {}
        CreditLine { label: results.gc.resultCreditsText }
        Figure { caption: qsTr("Passing Credits"); label: results.gc.correctedQueResultText }
        CreditLine { label: results.gc.bonusResultText }
        CreditLine { label: results.gc.totalQueResultText }
        SecondaryButton { objectName: "courseResultReview"; Layout.fillWidth: true; text: qsTr("Review wrong answers"); button: results.gc.ReviewButton; visible: results.gc.ReviewButton.visible; onClicked: results.gc.OnClickReview() }
        // Two buttons share the foot, so that their words are never broken; replaying goes above.
        SecondaryButton { objectName: "courseResultReplay"; Layout.fillWidth: true; text: qsTr("Replay"); button: results.gc.replayBtn; visible: results.gc.replayBtn.visible; onClicked: results.gc.ReplayBtn() }
        actions: [
            SecondaryButton { objectName: "courseResultHome"; text: qsTr("Home"); onClicked: results.gc.HomeBtn() },
            // It opens the level map, where the next voyage is chosen.
            PrimaryButton { objectName: "courseResultNext"; text: qsTr("Level map"); onClicked: results.gc.NextLevelPlayBtn() }
        ]
    }

    PopUp {
        id: failCard
        objectName: "courseFailPanel"
        panel: results.gc.FailPanel
        mark: "wrong"
        titleLabel: results.gc.failLevText
        BodyText { objectName: "failText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; label: results.gc.failText; visible: text.length > 0 && label.visible }
        Counts {}
        CreditLine { label: results.gc.totalQueFailText }
        Figure { caption: qsTr("Passing Credits"); label: results.gc.correctedQueFailText }
        Figure { caption: qsTr("Bonus Credits"); label: results.gc.incorrectQueFailText }
        CreditLine { label: results.gc.failCreditsText }
        SecondaryButton { objectName: "courseFailReview"; Layout.fillWidth: true; text: qsTr("Review wrong answers"); button: results.gc.ReviewButton; visible: results.gc.ReviewButton.visible; onClicked: results.gc.OnClickReview() }
        actions: [
            SecondaryButton { objectName: "courseFailHome"; text: qsTr("Home"); onClicked: results.gc.HomeBtn() },
            PrimaryButton { objectName: "courseFailRetry"; text: qsTr("Try again"); onClicked: results.gc.ReplayBtn() }
        ]
    }

    PopUp {
        objectName: "courseCongratsPanel"
        panel: results.gc.congoGameClearPanel
        mark: "right"
        title: qsTr("Congratulations!")
        body: qsTr("You have cleared every voyage of the hatch-cover course.")
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "emoji_events"
            font.family: Theme.icons
            font.pixelSize: 220
            color: Theme.amber
        }
    }
    Confetti {
        anchors.fill: parent
        z: 101
        running: results.gc.congoGameClearPanel.active || results.gc.GameClearPanel.active
    }

    PopUp {
        id: clearCard
        objectName: "courseClearPanel"
        panel: results.gc.GameClearPanel
        mark: "right"
        title: qsTr("Hatch-cover course cleared")
        body: qsTr("Every voyage of the course is cleared. Well done, inspector.")
        CreditLine { label: results.gc.resultCreditsText }
        CreditLine { label: results.gc.totalQueResultText }
        actions: [
            PrimaryButton { objectName: "courseClearHome"; text: qsTr("Level map"); onClicked: results.gc.NextLevelPlayBtn() }
        ]
    }
}
