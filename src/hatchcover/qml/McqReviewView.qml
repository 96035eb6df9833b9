import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Hatchcover

// The review of wrong answers: one page per answer with the right option green and the choice red,
// the answer's explanation for a few seconds and on demand, a counter and the way through the pages.
Rectangle {
    id: view

    required property McqReview review
    property bool landscape: false

    readonly property bool withPicture: review.QuestionImage.visible
    readonly property string prefix: landscape ? "landsMcqReview" : "mcqReview"

    visible: review.MCQGameReviewPanelsParent.active
    opacity: review.MCQGameReviewPanelsParent.opacity
    z: 200
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.navy }
        GradientStop { position: 1.0; color: Theme.navyDeep }
    }

    // Nothing behind the review can be touched.
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: top
        width: parent.width
        height: Theme.header
        color: Theme.navyDeep
        IconButton {
            objectName: view.prefix + "Close"
            anchors.left: parent.left
            anchors.leftMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            onDark: true
            iconName: Theme.iconClose
            onClicked: view.review.HideMCQReviewPanel()
        }
        Heading {
            anchors.centerIn: parent
            width: parent.width - 2 * (Theme.touch + Theme.gap)
            horizontalAlignment: Text.AlignHCenter
            level: 2
            onDark: true
            text: qsTr("Review of wrong answers")
        }
        Text {
            objectName: view.prefix + "Counter"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            text: view.review.Counter.text
            font.family: Theme.font
            font.pixelSize: Theme.textBody
            font.weight: Font.Bold
            color: Theme.sky
        }
    }

    component QuestionCard: Card {
        id: card
        property real maxHeight: 560
        height: Math.min(maxHeight, question.implicitHeight + 2 * padding)
        Text {
            id: question
            objectName: view.prefix + "Question"
            width: parent.width
            height: Math.min(implicitHeight, card.maxHeight - 2 * card.padding)
            text: view.review.QuestionText.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            fontSizeMode: Text.VerticalFit
            minimumPixelSize: 26
            font.family: Theme.font
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
            color: Theme.ink
        }
    }

    component QuestionPicture: Rectangle {
        radius: Theme.radius
        color: Theme.navyDeep
        border.width: Theme.border
        border.color: Theme.navyLine
        clip: true
        Image {
            anchors.fill: parent
            anchors.margins: Theme.border
            source: view.review.QuestionImage.source
            fillMode: Image.PreserveAspectFit
        }
    }

    Item {
        id: page
        anchors.top: top.bottom
        anchors.bottom: footer.top
        width: parent.width

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gap
            visible: !view.landscape
            QuestionCard {
                Layout.fillWidth: true
                maxHeight: view.withPicture ? 440 : 600
                Layout.preferredHeight: height
            }
            QuestionPicture {
                visible: view.withPicture
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(parent.height * 0.28, width * 0.6)
            }
            McqOptionList {
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: view.review.options
                columns: view.withPicture ? 2 : 1
                interactable: false
                prefix: "mcqReviewOption"
            }
        }

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.margin
            visible: view.landscape
            ColumnLayout {
                Layout.fillHeight: true
                Layout.preferredWidth: parent.width * 0.46
                Layout.maximumWidth: parent.width * 0.46
                spacing: Theme.gap
                QuestionCard {
                    Layout.fillWidth: true
                    maxHeight: view.withPicture ? 480 : parent.height
                    Layout.preferredHeight: height
                }
                QuestionPicture {
                    visible: view.withPicture
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                Item { visible: !view.withPicture; Layout.fillHeight: true }
            }
            McqOptionList {
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: view.review.options
                interactable: false
                prefix: "landsMcqReviewOption"
            }
        }

        // The answer's explanation, over the foot of the page for a few seconds or until closed.
        Card {
            objectName: view.prefix + "Description"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap + (1 - view.review.MCQDescriptionPanel.opacity) * 60
            width: Math.min(parent.width - 2 * Theme.margin, 1400)
            height: Math.min(parent.height - 2 * Theme.margin, description.implicitHeight + 2 * padding)
            visible: view.review.MCQDescriptionPanel.active
            opacity: view.review.MCQDescriptionPanel.opacity
            color: Theme.skyPale
            depth: 24
            ColumnLayout {
                id: description
                width: parent.width
                spacing: Theme.gapSmall
                Heading { level: 3; text: qsTr("Why") }
                BodyText {
                    Layout.preferredHeight: Math.min(implicitHeight, page.height - 320)
                    label: view.review.MCQDescriptionText
                    fontSizeMode: Text.VerticalFit
                    minimumPixelSize: 24
                }
            }
        }
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 190
        color: "#CC021C39"
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: Theme.gap
            SecondaryButton {
                objectName: view.prefix + "Prev"
                Layout.preferredWidth: 1
                onDark: true
                text: qsTr("Previous")
                button: view.review.PrevButton
                onClicked: view.review.MCQReviewPanelOnClkPrev()
            }
            SecondaryButton {
                objectName: view.prefix + "Why"
                Layout.preferredWidth: 1
                onDark: true
                visible: view.review.MCQDescriptionText.text.length > 0
                text: view.review.MCQDescriptionPanel.active ? qsTr("Hide why") : qsTr("Why?")
                onClicked: view.review.ShowMCQDescription()
            }
            PrimaryButton {
                objectName: view.prefix + "Next"
                Layout.preferredWidth: 1
                text: qsTr("Next")
                button: view.review.NextButton
                onClicked: view.review.MCQReviewPanelOnClkNext()
            }
        }
    }
}
