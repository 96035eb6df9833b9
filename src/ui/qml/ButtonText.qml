import QtQuick

// The component that this file's loader makes reaches its ids: the engine allows it, qmllint cannot
// check it, and in Qt 6.4 a loader cannot make a bound component.
// qmllint disable unqualified

// A button's icon and text side by side, centred; the text wraps rather than being cut.
Item {
    id: content

    required property ButtonFrame control
    property color color: Theme.ink

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(glyph.visible ? glyph.implicitHeight : 0, label.implicitHeight)

    Row {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, content.width)
        spacing: Theme.gapSmall

        // Made only for a button that shows an icon.
        Loader {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            active: content.control.shownIcon.length > 0
            visible: active
            sourceComponent: Component {
                Text {
                    text: content.control.shownIcon
                    font.family: Theme.icons
                    font.pixelSize: Theme.iconSmall
                    color: content.color
                }
            }
        }

        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            width: Math.min(implicitWidth, content.width - (glyph.visible ? glyph.width + row.spacing : 0))
            text: content.control.shownText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: content.control.font
            color: content.color
        }
    }
}
