import QtQuick
import QtQuick.Layouts
import Keelmark.Ui

// A round play control of the bottom bar, with its count or caption under the glyph.
ButtonFrame {
    id: control

    property string glyph: ""
    property string caption: ""
    property real turn: 0

    Layout.preferredWidth: 132
    Layout.preferredHeight: 160
    padding: 0

    background: Item {}
    contentItem: Item {
        rotation: control.turn
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: control.caption.length > 0 ? 0 : 20
            spacing: 4
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 116
                height: 116
                radius: width / 2
                color: control.down ? Theme.skyDark : Theme.navyLight
                border.width: 3
                border.color: control.enabled ? Theme.sky : Theme.navyLine
                Text {
                    anchors.centerIn: parent
                    text: control.glyph
                    font.family: Theme.icons
                    font.pixelSize: Theme.iconSize
                    color: control.enabled ? Theme.white : Theme.inkFaint
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: control.caption.length > 0
                text: control.caption
                color: Theme.skyPale
                font.family: Theme.font
                font.pixelSize: Theme.textTiny
                font.weight: Font.Bold
            }
        }
    }
}
