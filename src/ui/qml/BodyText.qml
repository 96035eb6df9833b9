import QtQuick
import QtQuick.Layouts
import Keelmark.Platform

// Running text in the body size. It follows its Label when it has one; long text wraps, never cut.
// Text from outside is shown as it stands, never read as markup.
Text {
    id: body

    property Label label: null
    property bool dark: false
    property bool soft: false

    Layout.fillWidth: true
    visible: body.label ? body.label.visible : true
    text: body.label ? body.label.text : ""
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font.family: Theme.font
    font.pixelSize: body.label && body.label.fontSize > 0 ? body.label.fontSize : Theme.textBody
    lineHeight: 1.15
    color: body.label && body.label.color.length > 0
           ? body.label.color
           : body.dark ? (body.soft ? Theme.sky : Theme.paper) : (body.soft ? Theme.inkSoft : Theme.ink)
}
