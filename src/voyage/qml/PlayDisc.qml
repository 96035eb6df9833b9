import QtQuick
import Keelmark.Ui

// A round play control: a glyph on a disc, with its count on a badge at the disc's shoulder.
ButtonFrame {
    id: control

    property string glyph: ""
    property string count: ""

    padding: 0

    background: Rectangle {
        radius: width / 2
        color: control.down ? Theme.skyDark : Theme.navyLight
        border.width: 3
        border.color: control.enabled ? Theme.sky : Theme.navyLine
    }
    contentItem: Text {
        text: control.glyph
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.icons
        font.pixelSize: Theme.iconSize
        color: control.enabled ? Theme.white : Theme.inkFaint
    }

    Rectangle {
        visible: control.count.length > 0
        x: control.width - width + 6
        y: -6
        width: Math.max(height, badge.implicitWidth + 16)
        height: 48
        radius: height / 2
        color: Theme.amber
        border.width: 3
        border.color: Theme.navyDeep
        Text {
            id: badge
            anchors.centerIn: parent
            text: control.count
            textFormat: Text.PlainText
            color: Theme.navyDeep
            font.family: Theme.font
            font.pixelSize: Theme.textTiny
            font.weight: Font.Bold
        }
    }
}
