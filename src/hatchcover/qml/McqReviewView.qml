pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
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

    // Previous, why and next: along the foot upright, in the top bar turned.
    component Paging: RowLayout {
        spacing: Theme.gap
        IconButton {
            objectName: view.prefix + "Prev"
            dark: true
            fill: Theme.navyLight
            iconName: "chevron_left"
            button: view.review.PrevButton
            onClicked: view.review.MCQReviewPanelOnClkPrev()
        }
        SecondaryButton {
            objectName: view.prefix + "Why"
            Layout.fillWidth: true
            dark: true
            visible: view.review.MCQDescriptionText.text.length > 0
            text: view.review.MCQDescriptionPanel.active ? qsTr("Hide why") : qsTr("Why?")
            onClicked: view.review.ShowMCQDescription()
        }
        Item { visible: view.review.MCQDescriptionText.text.length === 0; Layout.fillWidth: true }
        IconButton {
            objectName: view.prefix + "Next"
            dark: true
            fill: Theme.navyLight
            iconName: Theme.iconChevron
            button: view.review.NextButton
            onClicked: view.review.MCQReviewPanelOnClkNext()
        }
    }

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
            dark: true
            iconName: Theme.iconClose
            onClicked: view.review.HideMCQReviewPanel()
        }
        Heading {
            anchors.centerIn: view.landscape ? undefined : parent
            anchors.left: view.landscape ? parent.left : undefined
            anchors.leftMargin: Theme.touch + Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: view.landscape ? parent.width * 0.3 : parent.width - 2 * (Theme.touch + Theme.gap)
            horizontalAlignment: view.landscape ? Text.AlignLeft : Text.AlignHCenter
            level: 2
            dark: true
            text: qsTr("Wrong answers")
        }
        Paging {
            visible: view.landscape
            anchors.right: counter.left
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 0.42
        }
        Text {
            id: counter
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

    // The answer's explanation, in the page for a few seconds or until closed; the options make room.
    component Description: Card {
        id: why
        property real maxHeight: 420
        Layout.fillWidth: true
        Layout.preferredHeight: height
        height: Math.min(maxHeight, column.implicitHeight + 2 * padding)
        visible: view.review.MCQDescriptionPanel.active
        opacity: view.review.MCQDescriptionPanel.opacity
        color: Theme.skyPale
        depth: 0
        ColumnLayout {
            id: column
            width: parent.width
            spacing: Theme.gapSmall
            Heading { level: 3; text: qsTr("Why") }
            BodyText {
                Layout.preferredHeight: Math.min(implicitHeight, why.maxHeight - 2 * why.padding - 60)
                label: view.review.MCQDescriptionText
                fontSizeMode: Text.VerticalFit
                minimumPixelSize: 24
            }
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
            // Many options take room from a long question and its explanation, which then shrink.
            QuestionCard {
                Layout.fillWidth: true
                maxHeight: view.withPicture ? 360 : view.review.options.count >= 4 ? parent.height * 0.2 : 600
                Layout.preferredHeight: height
            }
            QuestionPicture {
                visible: view.withPicture
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(parent.height * 0.28, width * 0.6)
            }
            Description {
                objectName: "mcqReviewDescription"
                maxHeight: view.review.options.count >= 4 ? parent.height * 0.17 : 380
            }
            McqOptionList {
                Layout.fillWidth: true
                Layout.fillHeight: true
                // The foot stays clear of the screenshot buttons in the corner below.
                Layout.bottomMargin: Theme.touch
                model: view.review.options
                columns: view.withPicture ? 2 : 1
                interactable: false
                prefix: "mcqReviewOption"
            }
        }

        Item {
            anchors.fill: parent
            anchors.margins: Theme.margin
            visible: view.landscape
            Column {
                id: landsLeft
                width: (parent.width - Theme.margin) * 0.46
                height: parent.height
                spacing: Theme.gap
                QuestionCard {
                    width: parent.width
                    maxHeight: view.review.MCQDescriptionPanel.active || view.withPicture ? parent.height * 0.45
                                                                                         : parent.height
                }
                QuestionPicture {
                    visible: view.withPicture && !view.review.MCQDescriptionPanel.active
                    width: parent.width
                    height: parent.height * 0.55 - Theme.gap
                }
                Description {
                    objectName: "landsMcqReviewDescription"
                    width: parent.width
                    maxHeight: parent.height * 0.55 - Theme.gap
                }
            }
            McqOptionList {
                anchors.left: landsLeft.right
                anchors.leftMargin: Theme.margin
                anchors.right: parent.right
                // Its foot stays clear of the screenshot buttons in the corner.
                height: parent.height - Theme.touch
                model: view.review.options
                interactable: false
                prefix: "landsMcqReviewOption"
            }
        }
    }

    Rectangle {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: view.landscape ? 0 : 190
        visible: !view.landscape
        color: "#CC021C39"
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: Theme.gap
            Paging { Layout.fillWidth: true }
        }
    }
}
