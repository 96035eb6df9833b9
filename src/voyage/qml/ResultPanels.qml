pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Keelmark.Ui
import Keelmark.State
import Keelmark.Voyage

// The end of a voyage: cleared (with confetti), failed, and the volume cleared after its
// congratulation. Their buttons replay the level or go home.
Item {
    id: results

    required property VoyageResult result
    required property ReviewScreen review
    // The challenge of a cleared level goes out through it; without one there is no share button.
    property NativeScreenshotShareUsingFileProvider share: null

    PopUp {
        id: clearPopup
        objectName: "clearPanel"
        panel: results.result.ClearLevelPanel
        mark: "right"
        title: qsTr("Voyage cleared")
        // The result's stars land one after another once the card is up, each with its sound.
        // Small and close under the title, so that the card keeps clear of the screenshot corner.
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: -Theme.gap
            spacing: Theme.gap
            Repeater {
                model: 3
                delegate: Text {
                    id: star
                    required property int index
                    objectName: "clearStar"
                    text: "star"
                    color: Theme.amber
                    font.family: Theme.icons
                    font.pixelSize: Theme.textLarge
                    scale: 0
                    SequentialAnimation {
                        running: results.result.ClearLevelPanel.active
                        PauseAnimation { duration: Theme.fade + star.index * Theme.slide }
                        NumberAnimation { target: star; property: "scale"; to: 1; duration: Theme.slide; easing.type: Easing.OutBack }
                        // The level may be left while the stars still land.
                        ScriptAction { script: if (results.result) results.result.ClearStars.PlaySEStarShown() }
                    }
                }
            }
        }
        BodyText { objectName: "clearText"; label: results.result.ClearLevelNumText }
        CreditLine { label: results.result.EarnedCredits }
        CreditLine { label: results.result.BonusEarned }
        CreditLine { label: results.result.CreditsEarned }
        CreditLine { label: results.result.CorrectAnswers }
        CreditLine { label: results.result.IncorrectAnswers }
        CreditLine { label: results.result.SkippedQuestions }
        CreditLine { label: results.result.TotalQuesClearText }
        SecondaryButton { objectName: "clearReview"; Layout.fillWidth: true; text: qsTr("Review missed questions"); button: results.result.ReviewButton; onClicked: results.review.enableReviewPanel() }
        // The challenge sits in the card's corner, so the card keeps its height.
        IconButton {
            objectName: "clearShare"
            parent: clearPopup.card
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.gapSmall
            visible: results.share !== null
            iconName: "share"
            onClicked: results.share.OnCongoShareButtonClick()
        }
        actions: [
            SecondaryButton { objectName: "clearHome"; text: qsTr("Level map"); onClicked: results.result.OnClearHomeButton() },
            PrimaryButton { objectName: "clearNext"; text: qsTr("Play again"); onClicked: results.result.OnClickNextLevel() }
        ]
    }

    PopUp {
        objectName: "failPanel"
        panel: results.result.FailedLevelPanel
        mark: "wrong"
        titleLabel: results.result.FailedLevelNumText
        CreditLine { label: results.result.EarnedCredits }
        CreditLine { label: results.result.CreditsEarned }
        CreditLine { label: results.result.CorrectAnswers }
        CreditLine { label: results.result.IncorrectAnswers }
        CreditLine { label: results.result.SkippedQuestions }
        CreditLine { label: results.result.TotalQuesClearText }
        SecondaryButton { objectName: "failReview"; Layout.fillWidth: true; text: qsTr("Review missed questions"); button: results.result.ReviewButton; onClicked: results.review.enableReviewPanel() }
        actions: [
            SecondaryButton { objectName: "failHome"; text: qsTr("Home"); onClicked: results.result.OnClickExit() },
            PrimaryButton { objectName: "failRetry"; text: qsTr("Retry"); onClicked: results.result.OnClickRetry() }
        ]
    }

    PopUp {
        objectName: "congratulation"
        panel: results.result.congoGameClearPanel
        mark: "right"
        title: qsTr("Congratulations!")
        body: qsTr("Every voyage of this volume is cleared.")
    }

    PopUp {
        objectName: "volumeClearPanel"
        panel: results.result.GameClearPanel
        mark: "right"
        title: qsTr("Volume cleared")
        body: qsTr("You have found every defect this volume holds. Well done, inspector.")
        actions: [
            PrimaryButton { objectName: "volumeClearHome"; text: qsTr("Level map"); onClicked: results.result.OnClearHomeButton() }
        ]
    }

    Confetti {
        objectName: "particles"
        anchors.fill: parent
        z: 120
        running: results.result.ParticleFX.active
    }
}
