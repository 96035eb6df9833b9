import QtQuick

// A quiet action that reads as a link; its touch target is still full size.
ButtonFrame {
    id: control

    property bool dark: false
    property int textSize: Theme.textSmall
    property int alignment: Text.AlignHCenter

    leftPadding: Theme.gapSmall
    rightPadding: Theme.gapSmall
    font.pixelSize: control.textSize
    font.weight: Font.DemiBold
    scale: 1

    background: Rectangle {
        radius: Theme.radiusSmall
        color: control.down ? (control.dark ? Theme.pressTintLight : Theme.pressTint) : "transparent"
        border.width: control.visualFocus ? Theme.border : 0
        border.color: control.dark ? Theme.white : Theme.skyDark
    }

    contentItem: Text {
        text: control.shownText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: control.alignment
        verticalAlignment: Text.AlignVCenter
        font.family: control.font.family
        font.pixelSize: control.font.pixelSize
        font.weight: control.font.weight
        font.underline: control.down
        color: control.dark ? Theme.white : Theme.skyDark
    }
}
