import QtQuick

// One row of a CardList: a rounded card with an optional round badge at the left, a title and a
// line under it, and a chevron or any trailing items at the right. The whole card is tappable.
Pressable {
    id: row

    property string subtitle: ""
    // A glyph of the icon font in the round badge, and its colour.
    property string iconName: ""
    property color iconColor: Theme.sky
    property bool chevron: false
    // Items at the right, in place of the chevron.
    default property alias trailing: trailingRow.data

    width: ListView.view ? ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                         : implicitWidth
    implicitWidth: 700
    implicitHeight: Math.max(Theme.touch + 40, content.implicitHeight + 2 * Theme.gap)
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: row.down ? 0.98 : 1
    font.family: Theme.font

    Behavior on scale {
        NumberAnimation { duration: Theme.press }
    }

    Keys.onReturnPressed: row.clicked()
    Keys.onEnterPressed: row.clicked()

    background: Item {
        Shadow {
            anchors.fill: parent
            radius: Theme.radius
            depth: 10
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: row.down ? Theme.skyPale : Theme.white
            border.width: row.visualFocus ? Theme.border : 0
            border.color: Theme.sky
        }
    }

    contentItem: Item {
        id: content
        implicitHeight: Math.max(badge.visible ? badge.height : 0, texts.implicitHeight)

        Rectangle {
            id: badge
            visible: row.iconName.length > 0
            anchors.left: parent.left
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touch
            height: Theme.touch
            radius: width / 2
            color: row.iconColor

            Text {
                anchors.centerIn: parent
                text: row.iconName
                font.family: Theme.icons
                font.pixelSize: Theme.iconSize
                color: Theme.white
            }
        }

        Column {
            id: texts
            anchors.left: badge.visible ? badge.right : parent.left
            anchors.leftMargin: Theme.gap
            anchors.right: trailingRow.left
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Text {
                width: parent.width
                text: row.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.font
                font.pixelSize: Theme.textBody + 4
                font.weight: Font.Bold
                color: Theme.ink
            }

            Text {
                width: parent.width
                visible: text.length > 0
                text: row.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: Theme.font
                font.pixelSize: Theme.textSmall - 2
                color: Theme.inkSoft
            }
        }

        Row {
            id: trailingRow
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gapSmall

            Text {
                visible: row.chevron
                text: Theme.iconChevron
                font.family: Theme.icons
                font.pixelSize: Theme.iconSize
                color: Theme.inkFaint
            }
        }
    }
}
