import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Voyage
import Keelmark.Hatchcover

// The end of a course level: cleared, failed, or the whole volume cleared. Their buttons go home, to
// the level map, replay the level, or review the wrong answers.
Item {
    id: results

    required property GameControls gc

    PopUp {
        objectName: "courseResultPanel"
        panel: results.gc.ResultPanel
        mark: "right"
        title: qsTr("Voyage cleared")
        CreditLine { label: results.gc.resultCreditsText }
        CreditLine { label: results.gc.bonusResultText }
        CreditLine { label: results.gc.totalQueResultText }
        SecondaryButton { objectName: "courseResultReview"; Layout.fillWidth: true; text: qsTr("Review wrong answers"); button: results.gc.ReviewButton; visible: results.gc.ReviewButton.visible; onClicked: results.gc.OnClickReview() }
        actions: [
            SecondaryButton { objectName: "courseResultHome"; text: qsTr("Home"); onClicked: results.gc.HomeBtn() },
            SecondaryButton { objectName: "courseResultReplay"; text: qsTr("Replay"); button: results.gc.replayBtn; visible: results.gc.replayBtn.visible; onClicked: results.gc.ReplayBtn() },
            PrimaryButton { objectName: "courseResultNext"; text: qsTr("Next voyage"); onClicked: results.gc.NextLevelPlayBtn() }
        ]
    }

    PopUp {
        objectName: "courseFailPanel"
        panel: results.gc.FailPanel
        mark: "wrong"
        title: qsTr("Not cleared yet")
        CreditLine { label: results.gc.resultCreditsText }
        CreditLine { label: results.gc.totalQueResultText }
        SecondaryButton { objectName: "courseFailReview"; Layout.fillWidth: true; text: qsTr("Review wrong answers"); button: results.gc.ReviewButton; visible: results.gc.ReviewButton.visible; onClicked: results.gc.OnClickReview() }
        actions: [
            SecondaryButton { objectName: "courseFailHome"; text: qsTr("Home"); onClicked: results.gc.HomeBtn() },
            PrimaryButton { objectName: "courseFailRetry"; text: qsTr("Try again"); onClicked: results.gc.ReplayBtn() }
        ]
    }

    PopUp {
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
