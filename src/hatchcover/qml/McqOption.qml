import QtQuick
import Keelmark.Ui

// One answer of a multiple-choice question: its letter in a circle and its text, blue at rest,
// amber when chosen, and after judging green with a tick or red with a cross. Long text wraps and
// then shrinks; it is never cut.
ButtonFrame {
    id: option

    property string identifier: ""
    property string optionText: ""
    // "blue", "yellow", "green" or "red"
    property string color: "blue"
    // The height the list gives this option; the button stays at least one touch target.
    property real share: Theme.control

    readonly property bool judged: color === "green" || color === "red"
    readonly property color face: color === "yellow" ? Theme.amber
                                : color === "green" ? Theme.right
                                : color === "red" ? Theme.wrong : Theme.navyLight
    readonly property color ink: color === "yellow" ? Theme.navy : Theme.white

    implicitHeight: Math.max(Theme.touch, Math.min(share, Math.max(170, label.implicitHeight + 2 * Theme.gap)))
    leftPadding: 0
    rightPadding: 0
    // A judged answer keeps its colour while the options are locked.
    opacity: 1

    background: Rectangle {
        radius: Theme.radiusSmall * 1.5
        color: option.down ? Qt.darker(option.face, 1.1) : option.face
        border.width: option.color === "blue" ? Theme.border : 0
        border.color: Theme.skyDark
        Behavior on color { ColorAnimation { duration: Theme.fade } }
    }

    contentItem: Item {
        Rectangle {
            id: circle
            anchors.left: parent.left
            anchors.leftMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            width: 76
            height: 76
            radius: 38
            color: option.color === "blue" ? Theme.sky : Theme.white
            Text {
                anchors.centerIn: parent
                width: parent.width - 12
                horizontalAlignment: Text.AlignHCenter
                text: option.identifier
                textFormat: Text.PlainText
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 20
                font.family: Theme.font
                font.pixelSize: Theme.textBody
                font.weight: Font.Bold
                color: option.color === "blue" ? Theme.navyDeep : Qt.darker(option.face, 1.25)
            }
        }

        Text {
            id: label
            objectName: option.objectName + "Text"
            anchors.left: circle.right
            anchors.leftMargin: Theme.gapSmall + 8
            anchors.right: mark.visible ? mark.left : parent.right
            anchors.rightMargin: Theme.gapSmall + 8
            anchors.verticalCenter: parent.verticalCenter
            height: Math.min(implicitHeight, parent.height - 8)
            text: option.optionText
            textFormat: Text.PlainText
            // Broken only between words: a word too long for its line shrinks the text instead.
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 22
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.font
            font.pixelSize: Theme.textBody
            font.weight: Font.DemiBold
            color: option.ink
        }

        // Right and wrong differ by shape too: a tick or a cross at the end of the judged answer.
        AnswerMark {
            id: mark
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            visible: option.judged
            correct: option.color === "green"
            size: 68
        }
    }

    Accessible.name: option.identifier + " " + option.optionText
}
