import QtQuick
import QtQuick.Layouts
import Keelmark.Platform

// A modal card over a dimmed screen. Bound to a Panel it shows while the panel is active, fades with
// the panel's opacity and rises a little as it is shown; without one, `shown` opens it. The caller
// wires its buttons, which are what close it.
Item {
    id: popup

    property Panel panel: null
    property bool shown: false
    property string title: ""
    property Label titleLabel: null
    property string body: ""
    property Label bodyLabel: null
    // "right" or "wrong" puts the answer's badge on the card's top edge.
    property string mark: ""
    property real maxCardWidth: 900
    // More content between the body and the buttons.
    default property alias content: extra.data
    // The row of buttons at the foot; they share its width.
    property alias actions: actionRow.data
    readonly property Item card: card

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
