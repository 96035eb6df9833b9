import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui

// One line of credits: its caption, and its number set apart on the right.
RowLayout {
    id: line

    property Label label: null
    property string text: label ? label.text : ""
    readonly property int split: text.lastIndexOf(": ")

    Layout.fillWidth: true
    visible: text.length > 0
    Text {
        Layout.fillWidth: true
        text: line.split < 0 ? line.text : line.text.substring(0, line.split)
        textFormat: Text.PlainText
        color: Theme.inkSoft
        font.family: Theme.font
        font.pixelSize: Theme.textBody
    }
    Text {
        text: line.split < 0 ? "" : line.text.substring(line.split + 2)
        textFormat: Text.PlainText
        color: Theme.ink
        font.family: Theme.font
        font.pixelSize: Theme.textLarge
        font.weight: Font.Bold
    }
}
