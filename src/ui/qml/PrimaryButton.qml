import QtQuick
import QtQuick.Layouts

// The one main action of a screen: an amber pill across the width.
ButtonFrame {
    id: control

    Layout.fillWidth: true
    implicitHeight: Theme.control
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    font.weight: Font.Bold
    // Faded amber turns muddy on navy: a button that cannot be tapped goes grey instead.
    opacity: 1

    background: Item {
        Shadow {
            anchors.fill: parent
            radius: height / 2
            visible: control.enabled
            depth: control.down ? 4 : 10
            strength: 0.12
        }
        Rectangle {
            anchors.fill: parent
            // Round only while shown: the software renderer keeps a corner picture for each rounded
            // rectangle, hidden or not.
            radius: control.visible ? height / 2 : 0
            color: !control.enabled ? Theme.disabledFill : control.down ? Theme.amberDark : Theme.amber
            border.width: control.visualFocus ? Theme.focusBorder : 0
            border.color: Theme.navy
        }
    }

    contentItem: ButtonText {
        control: control
        color: control.enabled ? Theme.navy : Theme.disabledInk
    }
}
