import QtQuick
import QtQuick.Layouts

// A settings row: its text on the left and an ON/OFF switch on the right whose knob slides across.
// The whole row is the touch target.
Pressable {
    id: control

    property bool dark: false

    Layout.fillWidth: true
    checkable: true
    focusPolicy: Qt.StrongFocus
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight)
    spacing: Theme.gap
    opacity: enabled ? 1 : Theme.disabledOpacity
    font.family: Theme.font
    font.pixelSize: Theme.textBody

    // Enter flips it as a tap does.
    Keys.onReturnPressed: control.click()
    Keys.onEnterPressed: control.click()

    contentItem: Item {
        implicitWidth: (label.visible ? label.implicitWidth + control.spacing : 0) + track.width
        implicitHeight: Math.max(label.implicitHeight, track.height)

        Text {
            id: label
            anchors.left: parent.left
            anchors.right: track.left
            anchors.rightMargin: control.spacing
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            text: control.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: control.font
            color: control.dark ? Theme.paper : Theme.ink
        }

        Rectangle {
            id: track
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 172
            height: 84
            radius: height / 2
            color: control.checked ? Theme.green : (control.dark ? Theme.navyLine : Theme.line)
            border.width: control.visualFocus ? Theme.border : 0
            border.color: control.dark ? Theme.white : Theme.navy

            Behavior on color {
                ColorAnimation { duration: Theme.slide / 2 }
            }

            // The state is spelt out beside the knob, so it does not rest on colour alone.
            Text {
                x: control.checked ? 22 : parent.width - width - 18
                anchors.verticalCenter: parent.verticalCenter
                text: control.checked ? qsTr("ON") : qsTr("OFF")
                font.family: Theme.font
                font.pixelSize: Theme.textTiny - 2
                font.weight: Font.Bold
                color: control.checked ? Theme.white : Theme.inkSoft
            }

            Rectangle {
                id: knob
                width: parent.height - 16
                height: width
                radius: width / 2
                anchors.verticalCenter: parent.verticalCenter
                x: control.checked ? parent.width - width - 8 : 8
                color: Theme.white
                scale: control.down ? 0.92 : 1

                Behavior on x {
                    NumberAnimation { duration: Theme.slide * 0.6; easing.type: Easing.OutCubic }
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -2
                    z: -1
                    radius: width / 2
                    color: Theme.shadow
                    opacity: 0.12
                }
            }
        }
    }
}
