pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Keelmark.Ui
import Keelmark.Hatchcover

// A multiple-choice question: its count, its text, its picture when it has one, and its options.
// Upright the options sit below, in two columns beside a picture; turned, the question and picture
// take the left half and the options one column on the right. Both layouts read one state.
Item {
    id: view

    required property McqQuestion mcq
    property bool landscape: false

    readonly property bool withPicture: mcq.QuestionImage.visible
    readonly property string prefix: landscape ? "landsMcq" : "mcq"

    visible: mcq.MCQPanel.active

    // The question card: count and text. Long questions wrap, then shrink to fit.
    component QuestionCard: Card {
        id: questionCard
        property real maxHeight: 600
        height: Math.min(maxHeight, column.implicitHeight + 2 * padding)
        ColumnLayout {
            id: column
            width: parent.width
            spacing: Theme.gapSmall
            Text {
                objectName: view.prefix + "Count"
                Layout.fillWidth: true
                text: view.mcq.QuestionCount.text
                textFormat: Text.PlainText
                font.family: Theme.font
                font.pixelSize: Theme.textSmall
                font.weight: Font.Bold
                color: Theme.skyDark
            }
            Text {
                objectName: view.prefix + "Question"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(implicitHeight,
                                                 questionCard.maxHeight - 2 * questionCard.padding - 60)
                text: view.mcq.QuestionText.text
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
    }

    component QuestionPicture: Rectangle {
        radius: Theme.radius
        color: Theme.navyDeep
        border.width: Theme.border
        border.color: Theme.navyLine
        clip: true
        Image {
            objectName: view.prefix + "Picture"
            anchors.fill: parent
            anchors.margins: Theme.border
            source: view.mcq.QuestionImage.source
            fillMode: Image.PreserveAspectFit
            asynchronous: false
        }
        Text {
            anchors.centerIn: parent
            visible: view.mcq.QuestionImage.source.length === 0
            text: "image_not_supported"
            font.family: Theme.icons
            font.pixelSize: 120
            color: Theme.navyLine
        }
    }

    // Upright.
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.gap
        visible: !view.landscape

        QuestionCard {
            Layout.fillWidth: true
            // Many options take room from a long question, which then shrinks.
            maxHeight: view.withPicture ? 420 : view.mcq.options.count >= 4 ? parent.height * 0.3 : 640
            Layout.preferredHeight: height
        }
        QuestionPicture {
            visible: view.withPicture
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(parent.height * 0.3, width * 0.62)
        }
        McqOptionList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The foot stays clear of the screenshot buttons in the corner below.
            Layout.bottomMargin: Theme.touch
            model: view.mcq.options
            columns: view.withPicture ? 2 : 1
            interactable: view.mcq.interactable
            prefix: "mcqOption"
            onChosen: function(index) { view.mcq.OnSelectOptionBtnOfMcq(index) }
        }
    }

    // Turned: the question on the left, the options on the right.
    Item {
        anchors.fill: parent
        anchors.margins: Theme.margin
        visible: view.landscape

        Item {
            id: landsLeft
            width: (parent.width - Theme.margin) * 0.46
            height: parent.height
            QuestionCard {
                id: landsCard
                width: parent.width
                maxHeight: view.withPicture ? parent.height * 0.45 : parent.height
            }
            QuestionPicture {
                visible: view.withPicture
                anchors.top: landsCard.bottom
                anchors.topMargin: Theme.gap
                anchors.bottom: parent.bottom
                width: parent.width
            }
        }
        McqOptionList {
            anchors.left: landsLeft.right
            anchors.leftMargin: Theme.margin
            anchors.right: parent.right
            // Its foot stays clear of the screenshot buttons in the corner.
            height: parent.height - Theme.touch
            model: view.mcq.options
            columns: 1
            interactable: view.mcq.interactable
            prefix: "landsMcqOption"
            onChosen: function(index) { view.mcq.OnSelectOptionBtnOfMcq(index) }
        }
    }
}
