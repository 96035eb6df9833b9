import QtQuick
import Keelmark.Ui

// A small reading of the question bar: a glyph and a number on a soft pill.
Rectangle {
    id: chip

    property string icon: ""
    property string text: ""
    property real turn: 0

    implicitWidth: row.implicitWidth + 2 * Theme.gap
    implicitHeight: 96
    radius: height / 2
    color: Theme.navyLight
    border.width: 2
    border.color: Theme.navyLine

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapSmall
        rotation: chip.turn
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.icon
            font.family: Theme.icons
            font.pixelSize: Theme.iconSmall
            color: Theme.sky
        }
        Text {
            objectName: chip.objectName + "Text"
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            textFormat: Text.PlainText
            color: Theme.white
            font.family: Theme.font
            font.pixelSize: Theme.textBody
            font.weight: Font.Bold
        }
    }
}
