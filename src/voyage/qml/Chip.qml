import QtQuick
import Keelmark.Ui

// A small reading of the question bar: a glyph and a number on a soft pill. Turned with the device,
// the pill turns whole and its place in the bar swaps width for height.
Item {
    id: chip

    property string icon: ""
    property string text: ""
    property real turn: 0
    readonly property bool turned: turn !== 0

    implicitWidth: turned ? pill.height : pill.width
    implicitHeight: turned ? pill.width : pill.height

    Rectangle {
        id: pill
        anchors.centerIn: parent
        width: row.implicitWidth + 2 * Theme.gap
        height: 96
        radius: height / 2
        rotation: chip.turn
        color: Theme.navyLight
        border.width: 2
        border.color: Theme.navyLine

        Row {
            id: row
            anchors.centerIn: parent
            spacing: Theme.gapSmall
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
}
