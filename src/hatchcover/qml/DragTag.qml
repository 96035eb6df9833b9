import QtQuick
import Keelmark.Ui
import Keelmark.Hatchcover

// A text tag: in its tray place, on its slot, or under the finger, which it follows directly. Let go
// over no slot, or over one that holds another tag, it glides home.
Item {
    id: item

    required property SingleTagDrag tag
    required property DragBoard board
    required property Item canvas
    property rect home
    property bool numbered: false
    property bool hotspot: false
    property point finger
    readonly property bool dragging: tag.isDragging
    readonly property bool onSlot: tag.slot !== null
    // On a hotspot circle a tag shows its number only.
    readonly property bool compact: hotspot && onSlot && !dragging

    visible: tag.visible
    z: dragging ? 50 : 10
    width: compact ? home.width : (dragging ? Math.max(260, Math.min(home.width, 420)) : home.width)
    height: compact ? home.height : dragging ? 124 : onSlot ? Math.min(home.height, 124) : home.height
    x: dragging ? finger.x - width / 2 : home.x
    y: dragging ? finger.y - height / 2 : (onSlot && !compact ? home.y + home.height - height - Theme.gapSmall : home.y)

    Behavior on x { enabled: !item.dragging; NumberAnimation { duration: Theme.fade; easing.type: Easing.OutCubic } }
    Behavior on y { enabled: !item.dragging; NumberAnimation { duration: Theme.fade; easing.type: Easing.OutCubic } }

    Rectangle {
        anchors.fill: parent
        anchors.margins: item.onSlot && !item.compact && !item.dragging ? Theme.gapSmall : 0
        radius: item.compact ? width / 2 : Theme.radiusSmall
        color: item.dragging ? Theme.amber : item.onSlot ? Theme.sky : Theme.white
        border.width: Theme.border
        border.color: item.dragging ? Theme.amberDark : Theme.skyDark
        scale: item.dragging ? 1.06 : 1
        Behavior on scale { NumberAnimation { duration: Theme.fade } }

        Text {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapSmall
            anchors.rightMargin: Theme.gapSmall
            text: item.compact ? String(item.tag.dragNumber + 1)
                               : item.numbered ? (item.tag.dragNumber + 1) + ": " + item.tag.dragText : item.tag.dragText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            // Long texts shrink to fit their tag; they are never cut.
            fontSizeMode: Text.Fit
            minimumPixelSize: 18
            font.family: Theme.font
            font.pixelSize: item.compact ? Theme.textLarge : Theme.textSmall
            font.weight: Font.DemiBold
            color: Theme.ink
        }
    }

    // A hotspot tag's own verdict after judging, by shape as well as colour.
    AnswerMark {
        visible: item.tag.mark.length > 0
        correct: item.tag.mark === "right"
        size: 64
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: -Theme.gapSmall
    }

    MouseArea {
        anchors.fill: parent
        preventStealing: true
        onPressed: function(mouse) {
            item.finger = mapToItem(item.canvas, mouse.x, mouse.y)
            item.board.BeginDrag(item.tag)
        }
        onPositionChanged: function(mouse) {
            if (!item.dragging) return
            const p = mapToItem(item.canvas, mouse.x, mouse.y)
            // The tag stays on the screen, however far the finger goes.
            item.finger = Qt.point(Math.max(0, Math.min(item.canvas.width, p.x)), Math.max(0, Math.min(item.canvas.height, p.y)))
        }
        onReleased: function(mouse) {
            if (!item.dragging) return
            const p = mapToItem(item.canvas, mouse.x, mouse.y)
            item.board.Drop(item.tag, item.canvas.slotAt(p.x, p.y))
        }
        onCanceled: if (item.dragging) item.board.Drop(item.tag, null)
    }
}
