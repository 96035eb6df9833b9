import QtQuick
import QtQuick.Layouts

// A box to tick beside its text; a tick shows it is on, so it does not rest on colour alone.
Pressable {
    id: control

    property bool dark: false

    Layout.fillWidth: true
    checkable: true
    focusPolicy: Qt.StrongFocus
    implicitWidth: Math.max(Theme.touch, implicitContentWidth)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight)
    spacing: Theme.gap * 0.75
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.family: Theme.font
    font.pixelSize: Theme.textBody

    // Enter flips it as a tap does.
    Keys.onReturnPressed: control.click()
    Keys.onEnterPressed: control.click()

    contentItem: Item {
        implicitWidth: box.width + (label.visible ? control.spacing + label.implicitWidth : 0)
        implicitHeight: Math.max(box.height, label.implicitHeight)

        Rectangle {
            id: box
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 68
            height: 68
            radius: 16
            scale: control.down ? Theme.pressScale : 1
            color: control.checked ? Theme.sky : Theme.white
            border.width: control.visualFocus ? Theme.focusBorder - 1 : Theme.border
            border.color: control.visualFocus ? Theme.navy : (control.checked ? Theme.sky : Theme.inkFaint)

            Text {
                anchors.centerIn: parent
                visible: control.checked
                text: Theme.iconChosen
                font.family: Theme.icons
                font.pixelSize: 56
                font.weight: Font.Bold
                color: Theme.white
            }
        }

        Text {
            id: label
            anchors.left: box.right
            anchors.leftMargin: control.spacing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            text: control.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: control.font
            color: control.dark ? Theme.paper : Theme.ink
        }
    }
}
