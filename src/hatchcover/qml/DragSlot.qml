import QtQuick
import Keelmark.Ui
import Keelmark.Hatchcover

// A place a tag may be dropped: a picture, a hotspot circle or the single slot of a picture. It
// lights up while a tag is dragged and, once judged, shows its mark, its text and the right answer.
Item {
    id: cell

    required property DropContainer slot
    required property GameControls gc
    property bool hotspot: false
    property bool single: false

    visible: slot.visible
    // After judging: a picture names what lies on it; a circle names what belonged there when it
    // went wrong; the one slot of types 8 and 9 always names the right option.
    readonly property bool showsText: slot.mark.length > 0 && slot.markText.length > 0 && !hotspot
    readonly property bool showsAnswer: slot.mark.length > 0 && slot.answerShown && (slot.mark !== "right" || single)

    // A picture with its frame (types 5 and 6).
    Rectangle {
        anchors.fill: parent
        visible: !cell.hotspot && !cell.single
        radius: Theme.radiusSmall
        color: Theme.navyLight
        clip: true
        Image {
            anchors.fill: parent
            source: cell.slot.picture.source
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        Text {
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.gapSmall
            text: cell.slot.number.text
            visible: text.length > 0
            color: Theme.white
            style: Text.Outline
            styleColor: Theme.navyDeep
            font.family: Theme.font
            font.pixelSize: Theme.textSmall
        }
    }

    // A hotspot circle pulses while it waits for a tag and the clock runs.
    Rectangle {
        id: circle
        property real pulse
        readonly property bool waiting: cell.hotspot && cell.slot.held === null && cell.slot.mark.length === 0
        anchors.fill: parent
        visible: cell.hotspot
        radius: width / 2
        color: "#3352AEE7"
        border.width: 6
        border.color: Theme.sky
        scale: waiting ? pulse : 1
        SequentialAnimation on pulse {
            running: circle.waiting && circle.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1.0; to: 1.12; duration: 600; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1.0; duration: 600; easing.type: Easing.InOutSine }
        }
    }

    // The single slot of types 8 and 9.
    Rectangle {
        anchors.fill: parent
        visible: cell.single
        radius: Theme.radiusSmall
        color: "#99021C39"
        border.width: Theme.border
        border.color: Theme.sky
        Text {
            anchors.centerIn: parent
            visible: cell.slot.held === null && cell.slot.mark.length === 0
            text: qsTr("Drop the right tag here")
            color: Theme.skyPale
            font.family: Theme.font
            font.pixelSize: Theme.textSmall
        }
    }

    // The highlight while a tag is in the air.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -Theme.gapSmall / 2
        visible: cell.slot.lit
        radius: cell.hotspot ? width / 2 : Theme.radiusSmall
        color: "transparent"
        border.width: 8
        border.color: Theme.amber
    }

    IconButton {
        objectName: cell.objectName + "Zoom"
        anchors.right: parent.right
        anchors.top: parent.top
        visible: cell.slot.zoom.visible && !cell.hotspot && !cell.single
        dark: true
        fill: "#99021C39"
        iconName: "zoom_in"
        onClicked: cell.gc.ZoomIn(cell.slot.picture.source)
    }

    // After judging: the verdict by shape and colour, what the slot shows, and the right answer.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: cell.hotspot ? -90 : 0
        anchors.bottomMargin: cell.hotspot ? -height : 0
        visible: cell.showsText || cell.showsAnswer
        height: verdict.implicitHeight + Theme.gapSmall * 2
        radius: Theme.radiusSmall
        color: cell.slot.mark === "right" ? Theme.greenPale : Theme.redPale
        Column {
            id: verdict
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: Theme.gapSmall
            Text {
                width: parent.width
                visible: cell.showsText
                text: cell.slot.markText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.font
                font.pixelSize: Theme.textSmall
                font.strikeout: cell.slot.mark === "wrong"
                color: Theme.ink
            }
            Text {
                objectName: cell.objectName + "Answer"
                width: parent.width
                visible: cell.showsAnswer
                text: cell.slot.answerText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.font
                font.pixelSize: Theme.textSmall
                font.weight: Font.Bold
                color: Theme.green
            }
        }
    }
    AnswerMark {
        objectName: cell.objectName + "Mark"
        visible: cell.slot.mark.length > 0
        correct: cell.slot.mark === "right"
        size: cell.hotspot ? Math.min(cell.width, 110) : 110
        anchors.centerIn: cell.hotspot ? parent : undefined
        anchors.right: cell.hotspot ? undefined : parent.right
        anchors.top: cell.hotspot ? undefined : parent.top
        anchors.margins: -Theme.gapSmall
        z: 5
    }
}
