pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Keelmark.Platform

// A box showing the chosen option; tapping it opens a list over the screen, which scrolls when long.
// Bound to a Choice it writes the chosen index back. Typing a letter jumps to the next option that
// begins with it; Up and Down step, Enter and Space open and choose, Escape closes.
FocusScope {
    id: root

    property Choice choice: null
    property string title: ""
    property string placeholder: qsTr("Choose\u2026")
    // Without a Choice the options and the index live here.
    property var options: []
    property int currentIndex: -1
    property bool dark: false
    property int visibleRows: 6
    property bool open: false
    readonly property var shownOptions: root.choice ? root.choice.options : root.options
    readonly property int shownIndex: root.choice ? root.choice.index : root.currentIndex
    readonly property string currentText: root.shownIndex >= 0 && root.shownIndex < root.shownOptions.length
                                          ? root.shownOptions[root.shownIndex] : ""
    // The row the keys point at while the list is open.
    property int highlighted: -1

    signal activated(int index)

    Layout.fillWidth: true
    implicitWidth: 600
    implicitHeight: column.implicitHeight
    visible: root.choice ? root.choice.visible : true
    enabled: root.choice ? root.choice.interactable : true
    opacity: enabled ? 1 : Theme.disabledOpacity
    activeFocusOnTab: true

    function choose(index) {
        if (index < 0 || index >= root.shownOptions.length)
            return
        if (root.choice)
            root.choice.index = index
        else
            root.currentIndex = index
        root.activated(index)
    }

    function openList() {
        root.highlighted = root.shownIndex
        root.open = true
        list.positionViewAtIndex(Math.max(0, root.highlighted), ListView.Center)
    }

    // The part of an option that a typed letter is matched against.
    property var matchText: function(option) { return String(option) }

    // The next option after `from` that begins with `letter`, round the end; -1 when none does.
    function nextStartingWith(letter, from) {
        const options = root.shownOptions
        const wanted = letter.toLocaleLowerCase()
        for (let step = 1; step <= options.length; ++step) {
            const i = (from + step + options.length) % options.length
            if (String(root.matchText(options[i])).toLocaleLowerCase().startsWith(wanted))
                return i
        }
        return -1
    }

    // The page the box is on, the item its loader made, so that the list covers the page and goes
    // with it: hidden, faded, covered by a later page or unloaded. A box on no loaded page lifts its
    // list to the highest item under the window's root, which keeps the canvas's scale.
    function host() {
        let item = root
        while (item.parent && item.parent !== root.Window.contentItem && !(item.parent instanceof Loader))
            item = item.parent
        return item
    }

    Keys.onPressed: function(event) {
        const count = root.shownOptions.length
        const at = root.open ? root.highlighted : root.shownIndex
        if (event.key === Qt.Key_Escape && root.open) {
            root.open = false
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            if (root.open) {
                root.choose(root.highlighted)
                root.open = false
            } else {
                root.openList()
            }
        } else if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
            const next = Math.max(0, Math.min(count - 1, at + (event.key === Qt.Key_Down ? 1 : -1)))
            if (root.open) {
                root.highlighted = next
                list.positionViewAtIndex(next, ListView.Contain)
            } else {
                root.choose(next)
            }
        } else if (event.text.length === 1 && event.text.trim().length === 1) {
            const found = root.nextStartingWith(event.text, at)
            if (found < 0)
                return
            if (root.open) {
                root.highlighted = found
                list.positionViewAtIndex(found, ListView.Contain)
            } else {
                root.choose(found)
            }
        } else {
            return
        }
        event.accepted = true
    }

    onActiveFocusChanged: if (!activeFocus) root.open = false
    // The list lives on the page's top while open: it goes when the box goes.
    onVisibleChanged: if (!visible) root.open = false
    Component.onDestruction: root.open = false

    Column {
        id: column
        width: parent.width
        spacing: Theme.gapSmall * 0.75

        Text {
            visible: root.title.length > 0
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.font
            font.pixelSize: Theme.textSmall
            font.weight: Font.DemiBold
            color: root.dark ? Theme.paper : Theme.inkSoft
        }

        Rectangle {
            id: box
            width: parent.width
            height: Theme.control
            radius: Theme.radiusSmall
            color: boxArea.pressed ? Theme.paper : Theme.white
            border.width: root.activeFocus || root.open ? Theme.focusBorder - 1 : Theme.border
            border.color: root.activeFocus || root.open ? Theme.sky : Theme.line

            Text {
                anchors.left: parent.left
                anchors.right: arrow.left
                anchors.leftMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                text: root.currentText.length > 0 ? root.currentText : root.placeholder
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: Theme.font
                font.pixelSize: Theme.textBody
                color: root.currentText.length > 0 ? Theme.ink : Theme.inkFaint
            }

            Text {
                id: arrow
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap * 0.75
                anchors.verticalCenter: parent.verticalCenter
                text: Theme.iconExpand
                rotation: root.open ? 180 : 0
                font.family: Theme.icons
                font.pixelSize: Theme.iconSize
                color: Theme.inkSoft

                Behavior on rotation {
                    NumberAnimation { duration: Theme.press * 2 }
                }
            }

            MouseArea {
                id: boxArea
                anchors.fill: parent
                onClicked: {
                    root.forceActiveFocus()
                    if (root.open)
                        root.open = false
                    else
                        root.openList()
                }
            }
        }
    }

    // The open list, lifted to the top of the page while it shows.
    Item {
        id: sheet
        parent: root.open ? root.host() : root
        anchors.fill: parent
        visible: root.open
        z: 1000

        readonly property point origin: {
            if (!root.open)
                return Qt.point(0, 0)
            // Re-read when the box moves or the screen changes size.
            void (sheet.width + sheet.height + root.y + box.height)
            return box.mapToItem(sheet, 0, 0)
        }
        readonly property real below: sheet.height - (sheet.origin.y + box.height) - Theme.gap
        readonly property real wanted: Math.min(root.shownOptions.length, root.visibleRows) * Theme.touch
                                       + 2 * Theme.gapSmall
        readonly property bool upward: sheet.below < sheet.wanted && sheet.origin.y > sheet.below

        MouseArea {
            anchors.fill: parent
            onPressed: root.open = false
            onWheel: function(wheel) { wheel.accepted = true }
        }

        Card {
            id: listCard
            x: sheet.origin.x
            width: box.width
            height: Math.min(sheet.wanted, sheet.upward ? sheet.origin.y - Theme.gap : sheet.below)
            y: sheet.upward ? sheet.origin.y - height - Theme.gapSmall : sheet.origin.y + box.height + Theme.gapSmall
            radius: Theme.radiusSmall
            depth: 20
            padding: 0

            ListView {
                id: list
                objectName: root.objectName.length > 0 ? root.objectName + "List" : ""
                anchors.fill: parent
                anchors.topMargin: Theme.gapSmall
                anchors.bottomMargin: Theme.gapSmall
                clip: true
                model: root.shownOptions
                boundsBehavior: Flickable.StopAtBounds

                delegate: Rectangle {
                    id: row
                    required property int index
                    required property var modelData
                    readonly property bool chosen: row.index === root.shownIndex
                    width: ListView.view.width
                    height: Theme.touch
                    color: rowArea.pressed ? Theme.skyPale
                                           : row.index === root.highlighted ? Qt.lighter(Theme.skyPale, 1.03)
                                                                            : "transparent"

                    Text {
                        anchors.left: parent.left
                        anchors.right: tick.left
                        anchors.leftMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        text: String(row.modelData)
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: Theme.font
                        font.pixelSize: Theme.textBody
                        font.weight: row.chosen ? Font.DemiBold : Font.Normal
                        color: row.chosen ? Theme.skyDark : Theme.ink
                    }

                    Text {
                        id: tick
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        text: Theme.iconChosen
                        visible: row.chosen
                        font.family: Theme.icons
                        font.pixelSize: Theme.iconSmall
                        color: Theme.skyDark
                    }

                    MouseArea {
                        id: rowArea
                        anchors.fill: parent
                        onClicked: {
                            root.choose(row.index)
                            root.open = false
                        }
                    }
                }
            }

            ScrollTrack {
                view: list
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.top: list.top
                anchors.bottom: list.bottom
            }
        }
    }
}
