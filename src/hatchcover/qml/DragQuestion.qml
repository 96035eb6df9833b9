pragma ComponentBehavior: Bound
import QtQuick
import Keelmark.Ui
import Keelmark.Hatchcover

// One tree's layout of a drag or hotspot question (types 5 to 9) over the one drag board: pictures
// and slots, the tray of tags, and the tag under the finger. Both trees show the same tags and slots,
// so a turn of the device has nothing to copy.
Item {
    id: drag

    required property GameControls gc
    property bool landscape: false
    // Landscape twins carry their own names.
    readonly property string prefix: landscape ? "lands" : ""
    readonly property DragBoard board: gc.board
    readonly property int type: gc.quesType
    readonly property int shown: {
        let n = 0
        for (let i = 0; i < board.slots.length; ++i) if (board.slots[i].visible) ++n
        return n
    }
    readonly property int tagCount: {
        let n = 0
        for (let i = 0; i < board.tags.length; ++i) if (board.tags[i].visible || board.tags[i].slot) ++n
        return n
    }

    visible: type >= 5 && type <= 9

    // The pictures' area and the tray: stacked when upright, side by side when turned.
    Item {
        id: area
        x: 0
        y: 0
        width: drag.landscape ? drag.width * 0.66 : drag.width
        height: drag.landscape ? drag.height : drag.height - tray.height
    }
    Rectangle {
        id: tray
        objectName: drag.prefix + "tagTray"
        readonly property int columns: drag.landscape ? 1 : 2
        // The screenshot buttons stand in the tray's bottom-right corner: upright the tags leave its
        // last place free, turned they stop above it.
        readonly property real corner: Theme.touch + Theme.gap
        readonly property int rows: Math.ceil((Math.max(1, drag.tagCount) + (drag.landscape ? 0 : 1)) / columns)
        // Turned, the column holds every tag, however many.
        readonly property real placeHeight: drag.landscape
            ? Math.min(124, (drag.height - 2 * Theme.gapSmall - corner - (rows + 1) * Theme.gapSmall) / rows) : 124
        x: drag.landscape ? area.width + Theme.gapSmall : Theme.gapSmall
        y: drag.landscape ? Theme.gapSmall : area.height
        width: drag.landscape ? drag.width - area.width - 2 * Theme.gapSmall : drag.width - 2 * Theme.gapSmall
        height: drag.landscape ? drag.height - 2 * Theme.gapSmall
                               : rows * (placeHeight + Theme.gapSmall) + Theme.gapSmall
        radius: Theme.radius
        color: "#1AFFFFFF"
        border.width: Theme.border
        border.color: Theme.navyLine
    }

    // The one picture of types 7, 8 and 9, fitted to the area at its own shape.
    readonly property rect single: {
        // The picture's size from the level, not from its drawing, which may come a moment later.
        const natural = drag.board.pictureSize.width > 0 ? drag.board.pictureSize : singlePicture.sourceSize
        const ratio = natural.width > 0 && natural.height > 0 ? natural.width / natural.height : 1080 / 1728
        let h = area.height - 2 * Theme.gapSmall
        let w = h * ratio
        if (w > area.width - 2 * Theme.gapSmall) { w = area.width - 2 * Theme.gapSmall; h = w / ratio }
        return Qt.rect(area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h)
    }

    // Where slot `k` lies in this tree.
    function slotRect(k) {
        const gap = Theme.gapSmall
        if (type === 5 || type === 6) {
            const n = Math.max(1, shown)
            const cols = type === 5 ? 3 : (drag.landscape ? n : Math.min(2, n))
            const rows = Math.ceil(n / cols)
            const w = (area.width - (cols + 1) * gap) / cols
            const h = Math.min((area.height - (rows + 1) * gap) / rows, w * 1.6)
            const top = area.y + (area.height - rows * h - (rows - 1) * gap) / 2
            return Qt.rect(area.x + gap + (k % cols) * (w + gap), top + Math.floor(k / cols) * (h + gap), w, h)
        }
        if (type === 7) {
            // A circle on the picture, at least a fingertip across on a small screen.
            const p = board.slots[k].place
            const r = Math.max(p.width / 2 * unit, 44)
            return Qt.rect(single.x + single.width / 2 + p.x * unit - r, single.y + single.height / 2 - p.y * unit - r, 2 * r, 2 * r)
        }
        // Types 8 and 9: one slot across the foot of the picture.
        return Qt.rect(single.x + single.width * 0.12, single.y + single.height - 190, single.width * 0.76, 150)
    }

    // The picture's units on screen: 100 of its pixels each, y up, origin at its centre.
    readonly property real unit: {
        const natural = drag.board.pictureSize.width > 0 ? drag.board.pictureSize.width : singlePicture.sourceSize.width
        return single.width * 100 / (natural > 0 ? natural : 1080)
    }

    // Where tag `i` waits in the tray.
    function trayRect(i) {
        const gap = Theme.gapSmall
        const w = (tray.width - (tray.columns + 1) * gap) / tray.columns
        return Qt.rect(tray.x + gap + (i % tray.columns) * (w + gap),
                       tray.y + gap + Math.floor(i / tray.columns) * (tray.placeHeight + gap), w, tray.placeHeight)
    }

    function slotIndex(slot) {
        for (let k = 0; k < board.slots.length; ++k) if (board.slots[k] === slot) return k
        return -1
    }

    function slotAt(x, y) {
        for (let k = 0; k < board.slots.length; ++k) {
            const s = board.slots[k]
            if (!s.visible) continue
            const r = slotRect(k)
            if (x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height) return s
        }
        return null
    }

    // Types 7 to 9 show one picture under their slots.
    Image {
        id: singlePicture
        objectName: drag.prefix + "SingleImageMultiDragImage"
        x: drag.single.x
        y: drag.single.y
        width: drag.single.width
        height: drag.single.height
        visible: drag.type >= 7
        source: drag.board.SingleImageMultiDragImage.source
        fillMode: Image.PreserveAspectFit
        asynchronous: true
        Rectangle { anchors.fill: parent; color: "transparent"; border.width: Theme.border; border.color: Theme.navyLine; radius: Theme.radiusSmall }
        Text {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gapSmall
            text: drag.board.shImageNum.text
            visible: text.length > 0
            color: Theme.white
            font.family: Theme.font
            font.pixelSize: Theme.textSmall
        }
    }

    // The arrow of a type-8 question: its tip on the part the right tag names, turned the way it
    // points (counter-clockwise from pointing right).
    Item {
        visible: drag.type === 8 && drag.board.arrow.length > 0
        x: drag.single.x + drag.single.width / 2 + drag.board.arrowPlace.x * drag.unit
        y: drag.single.y + drag.single.height / 2 - drag.board.arrowPlace.y * drag.unit
        rotation: -drag.board.arrowPlace.rotation
        transformOrigin: Item.TopLeft
        Text {
            objectName: drag.prefix + "arrow"
            x: -width + 12
            y: -height / 2
            text: "east"
            font.family: Theme.icons
            font.pixelSize: 150
            color: Theme.amber
            style: Text.Outline
            styleColor: Theme.navyDeep
        }
    }

    // Type 7: the tray keeps each tag's number and text, so a number on a circle can be read, and
    // each tag's verdict once judged.
    Repeater {
        model: drag.type === 7 ? drag.board.tags : []
        delegate: Rectangle {
            id: place
            required property SingleTagDrag modelData
            required property int index
            readonly property rect box: drag.trayRect(index)
            visible: modelData.visible || modelData.slot !== null || modelData.mark.length > 0
            x: box.x
            y: box.y
            width: box.width
            height: box.height
            radius: Theme.radiusSmall
            color: "transparent"
            border.width: Theme.border
            border.color: Theme.navyLine
            Text {
                anchors.fill: parent
                anchors.leftMargin: Theme.gapSmall
                anchors.rightMargin: Theme.gapSmall + (mark.visible ? mark.width : 0)
                text: (place.modelData.dragNumber + 1) + ": " + place.modelData.dragText
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 18
                font.family: Theme.font
                font.pixelSize: Theme.textSmall
                color: Theme.skyPale
            }
            AnswerMark {
                id: mark
                objectName: drag.prefix + "tag" + place.index + "Mark"
                // A tag still in the tray shows its own.
                visible: place.modelData.mark.length > 0 && !place.modelData.visible
                correct: place.modelData.mark === "right"
                size: 64
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.rightMargin: Theme.gapSmall
            }
        }
    }

    Repeater {
        model: drag.board.slots
        delegate: DragSlot {
            required property DropContainer modelData
            required property int index
            slot: modelData
            objectName: drag.prefix + "slot" + index
            gc: drag.gc
            hotspot: drag.type === 7
            single: drag.type >= 8
            readonly property rect box: drag.visible && modelData.visible ? drag.slotRect(index) : Qt.rect(0, 0, 0, 0)
            x: box.x
            y: box.y
            width: box.width
            height: box.height
        }
    }

    Repeater {
        model: drag.board.tags
        delegate: DragTag {
            required property SingleTagDrag modelData
            required property int index
            tag: modelData
            objectName: drag.prefix + "tag" + index
            board: drag.board
            canvas: drag
            numbered: drag.type === 7
            home: drag.visible ? (modelData.slot ? drag.slotRect(drag.slotIndex(modelData.slot)) : drag.trayRect(index))
                               : Qt.rect(0, 0, 0, 0)
            hotspot: drag.type === 7
        }
    }
}
