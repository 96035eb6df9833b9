import QtQuick
import QtQuick.Layouts
import Keelmark.Platform

// A title in bold; `level` 1 is a screen's title, 2 a card's, 3 a small caption above a field.
Text {
    id: heading

    property Label label: null
    property int level: 1
    property bool dark: false

    Layout.fillWidth: true
    visible: heading.label ? heading.label.visible : true
    text: heading.label ? heading.label.text : ""
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: Theme.font
    font.weight: heading.level === 3 ? Font.DemiBold : Font.Bold
    font.pixelSize: heading.label && heading.label.fontSize > 0
                    ? heading.label.fontSize
                    : [Theme.textTitle, Theme.textLarge, Theme.textSmall][Math.max(0, Math.min(2, heading.level - 1))]
    color: heading.label && heading.label.color.length > 0
           ? heading.label.color
           : heading.dark ? Theme.white : (heading.level === 3 ? Theme.inkSoft : Theme.ink)
}
