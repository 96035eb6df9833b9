import QtQuick
import QtQuick.Layouts

// A second choice beside the main action: a pale pill with a sky outline (clear on navy).
ButtonFrame {
    id: control

    // On a navy ground the pill is clear and its text white.
    property bool dark: false
    // One of a row of choices, and the one chosen: filled, with a tick.
    property bool chosen: false

    Layout.fillWidth: true
    implicitHeight: Theme.control
    // A chosen pill makes room for its tick.
    leftPadding: control.chosen ? Theme.gap : Theme.margin
    rightPadding: control.chosen ? Theme.gap : Theme.margin
    font.weight: Font.DemiBold
    iconName: control.chosen ? Theme.iconChosen : ""

    background: Rectangle {
        // Round only while shown: the software renderer keeps a corner picture for each rounded
        // rectangle, hidden or not.
        radius: control.visible ? height / 2 : 0
        color: control.chosen ? (control.down ? Theme.skyDark : Theme.sky)
               : control.dark ? (control.down ? Theme.pressTintLight : "transparent")
                              : (control.down ? Qt.darker(Theme.skyPale, 1.08) : Theme.skyPale)
        border.width: control.visualFocus ? Theme.focusBorder : Theme.border
        border.color: control.visualFocus && !control.dark ? Theme.navy : Theme.sky
    }

    contentItem: ButtonText {
        control: control
        color: control.dark && !control.chosen ? Theme.white : Theme.navy
    }
}
