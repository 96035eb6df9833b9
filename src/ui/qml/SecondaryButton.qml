import QtQuick
import QtQuick.Layouts

// A second choice beside the main action: a pale pill with a sky outline (clear on navy).
ButtonFrame {
    id: control

    // On a navy ground the pill is clear and its text white.
    property bool dark: false

    Layout.fillWidth: true
    implicitHeight: Theme.control
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    font.weight: Font.DemiBold

    background: Rectangle {
        // Round only while shown: the software renderer keeps a corner picture for each rounded
        // rectangle, hidden or not.
        radius: control.visible ? height / 2 : 0
        color: control.dark ? (control.down ? Theme.pressTintLight : "transparent")
                              : (control.down ? Qt.darker(Theme.skyPale, 1.08) : Theme.skyPale)
        border.width: control.visualFocus ? Theme.focusBorder : Theme.border
        border.color: control.visualFocus && !control.dark ? Theme.navy : Theme.sky
    }

    contentItem: ButtonText {
        control: control
        color: control.dark ? Theme.white : Theme.navy
    }
}
