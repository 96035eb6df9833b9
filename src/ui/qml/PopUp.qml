import QtQuick
import QtQuick.Layouts
import Keelmark.Platform

// A modal card over a dimmed screen. Bound to a Panel it shows while the panel is active, fades with
// the panel's opacity and rises a little as it is shown; without one, `shown` opens it. The caller
// wires its buttons, which are what close it.
//
// While it is open it holds the keys, as taps: `cursor`, its field that takes them, or else the card
// itself, where Enter presses the last of its buttons that is not destructive. Nothing behind it hears
// a key. As it closes, the keys go back to where they were when it opened.
FocusScope {
    id: popup

    property Panel panel: null
    property bool shown: false
    property string title: ""
    property Label titleLabel: null
    property string body: ""
    property Label bodyLabel: null
    // "right" or "wrong" puts the answer's badge on the card's top edge.
    property string mark: ""
    property real maxCardWidth: Theme.cardWidth
    // More content between the body and the buttons.
    default property alias content: extra.data
    // The row of buttons at the foot; they share its width.
    property alias actions: actionRow.data
    readonly property Item card: card
    // Its field that takes the cursor as it opens.
    property Item cursor: null
    // Open, and not yet closing: a pop-up that fades out has given up its keys.
    readonly property bool holdingKeys: visible && (popup.panel ? popup.panel.trigger !== "Hide" : popup.shown)
    // Where the keys were when it opened, and go back to.
    property Item keysBefore: null
    // The button behind it that a finger held down as it opened, until it is let go.
    property Item held: null

    // How far the show animation has come, 0 to 1.
    readonly property real entrance: popup.panel ? (popup.panel.trigger === "Show" ? popup.panel.opacity : 1)
                                                 : popup.opacity

    anchors.fill: parent
    z: 100
    visible: popup.panel ? popup.panel.active : (popup.shown || popup.opacity > 0)
    opacity: popup.panel ? popup.panel.opacity : (popup.shown ? 1 : 0)

    Behavior on opacity {
        enabled: popup.panel === null
        NumberAnimation { duration: Theme.fade; easing.type: Easing.OutQuad }
    }

    onHoldingKeysChanged: popup.holdingKeys ? popup.takeKeys() : popup.giveKeysBack()
    Component.onCompleted: if (popup.holdingKeys) popup.takeKeys()
    Component.onDestruction: popup.giveKeysBack()
    // What behind it takes the keys while it is open (a page that shows with it and gives its own field
    // the cursor) gives them up to it, and has them back when it closes. A pop-up over it keeps them.
    onActiveFocusChanged: {
        const now = popup.Window.activeFocusItem
        if (!popup.activeFocus && popup.holdingKeys && now && !popup.holder(now) && !popup.within(popup, now)) {
            popup.keysBefore = now
            popup.forceActiveFocus()
        }
    }
    Connections {
        target: popup.held
        ignoreUnknownSignals: true
        function onPressedChanged() {
            popup.held = null
            if (popup.holdingKeys)
                popup.takeKeys()
        }
    }
    Keys.onReturnPressed: popup.pressLast()
    Keys.onEnterPressed: popup.pressLast()
    // Tab on the card itself goes to its first button, and on from there through the others.
    Keys.onTabPressed: function(event) {
        const first = popup.Window.activeFocusItem === popup ? popup.actionButtons()[0] : undefined
        if (first)
            first.forceActiveFocus(Qt.TabFocusReason)
        else
            event.accepted = false
    }

    function within(item: Item, outer: Item): bool {
        for (let cell = item; cell; cell = cell.parent)
            if (cell === outer)
                return true
        return false
    }
    // The open pop-up that `item` is part of.
    function holder(item: Item): Item {
        for (let cell = item; cell; cell = cell.parent)
            if (cell.holdingKeys === true)
                return cell
        return null
    }
    // A button held down by a finger.
    function pressed(item): bool {
        return item !== null && item.pressed === true
    }
    function takeKeys() {
        const now = popup.Window.activeFocusItem
        // A button held down as the pop-up opens keeps its press, which the keys would cut short: they
        // follow once it is let go.
        if (popup.pressed(now) && !popup.within(now, popup)) {
            popup.held = now
            return
        }
        if (!popup.within(now, popup))
            popup.keysBefore = now
        if (popup.cursor)
            popup.cursor.forceActiveFocus()
        else
            popup.forceActiveFocus()
    }
    // Only keys still here, or let fall to what holds the pop-up, go back. A pop-up opened over this one
    // keeps its own, and takes over where to give them back to, since this one's items go with it.
    function giveKeysBack() {
        const now = popup.Window.activeFocusItem
        const back = popup.keysBefore
        popup.keysBefore = null
        if (now && !popup.within(now, popup) && !popup.within(popup, now)) {
            const over = popup.holder(now)
            if (over && popup.within(over.keysBefore, popup))
                over.keysBefore = back
            return
        }
        if (back && back.visible)
            back.forceActiveFocus()
    }
    // The buttons at its foot that can be pressed, in their order.
    function actionButtons(): list<Item> {
        let buttons = []
        for (let i = 0; i < actionRow.children.length; ++i) {
            const button = actionRow.children[i]
            if (button.visible && button.enabled && button.clicked)
                buttons.push(button)
        }
        return buttons
    }
    // Enter on the card itself, with no field or button of its own taking it. A stray Enter takes the
    // safe choice: signing out, deleting or leaving wants a tap, or Enter on its own button.
    function pressLast() {
        if (popup.Window.activeFocusItem !== popup)
            return
        const buttons = popup.actionButtons()
        for (let i = buttons.length - 1; i >= 0; --i)
            if (buttons[i].destructive !== true) {
                buttons[i].clicked()
                return
            }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    // Taps and scrolls stop at the scrim: nothing behind a pop-up can be touched.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: function(wheel) { wheel.accepted = true }
    }

    // A card taller than the screen, its badge included, shrinks until it fits, so that its buttons stay
    // in reach; it moves down as far as the half of the badge above it needs to stay on the screen too.
    readonly property real badgeRise: popup.mark.length > 0 ? badge.height / 2 : 0
    readonly property real fit: Math.min(1, (popup.height - 2 * Theme.gap) / Math.max(1, card.height + badgeRise))
    readonly property real badgeRoom: Math.max(0, Theme.gap - popup.height / 2 + (card.height / 2 + badgeRise) * fit)

    Card {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: (1 - popup.entrance) * 80 + popup.badgeRoom
        scale: (0.92 + 0.08 * popup.entrance) * popup.fit
        width: Math.min(popup.width - 2 * Theme.margin, popup.maxCardWidth)
        height: column.implicitHeight + 2 * padding
        depth: 24
        padding: Theme.margin

        ColumnLayout {
            id: column
            width: parent.width
            spacing: Theme.gap

            Item {
                visible: popup.mark.length > 0
                Layout.fillWidth: true
                implicitHeight: badge.height / 2
            }

            Heading {
                visible: text.length > 0
                text: popup.titleLabel ? popup.titleLabel.text : popup.title
                level: popup.mark.length > 0 ? 1 : 2
                horizontalAlignment: popup.mark.length > 0 ? Text.AlignHCenter : Text.AlignLeft
            }

            BodyText {
                objectName: popup.objectName + "Body"
                visible: text.length > 0
                text: popup.bodyLabel ? (popup.bodyLabel.visible ? popup.bodyLabel.text : "") : popup.body
            }

            ColumnLayout {
                id: extra
                visible: children.length > 0
                Layout.fillWidth: true
                spacing: Theme.gap
            }

            // The buttons share the row's width evenly, whatever their texts.
            Row {
                id: actionRow
                visible: children.length > 0
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapSmall
                spacing: Theme.gap

                function share() {
                    let shown = []
                    for (let i = 0; i < children.length; ++i)
                        if (children[i].visible)
                            shown.push(children[i])
                    const each = (width - spacing * (shown.length - 1)) / Math.max(1, shown.length)
                    for (const child of shown)
                        child.width = each
                }

                onWidthChanged: share()
                onChildrenChanged: share()
                onVisibleChildrenChanged: share()
            }
        }

        AnswerMark {
            id: badge
            visible: popup.mark.length > 0
            correct: popup.mark !== "wrong"
            size: 190
            anchors.horizontalCenter: parent.horizontalCenter
            y: -card.padding - height / 2
        }
    }
}
