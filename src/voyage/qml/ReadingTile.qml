import QtQuick
import Keelmark.Ui

// A small reading of the play area: a glyph over a number, on a soft tile that stands out on the
// photo as well as on the bar.
Rectangle {
    id: chip

    property string icon: ""
    property string text: ""

    radius: Theme.radiusSmall
    color: Theme.navyLight
    border.width: 2
    border.color: Theme.navyLine

    Column {
        anchors.centerIn: parent
        spacing: 2
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: chip.icon
            font.family: Theme.icons
            font.pixelSize: Theme.iconSmall
            color: Theme.sky
        }
        Text {
            objectName: chip.objectName + "Text"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, chip.width - 12)
            text: chip.text
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textTiny - 6
            color: Theme.white
            font.family: Theme.font
            font.pixelSize: Theme.textSmall
            font.weight: Font.Bold
        }
    }
}
