import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui

// A code panel's countdown: the seconds left in a ring that empties, then the control that asks for a
// new code. The sign-up codes and the profile's verification codes share it.
ColumnLayout {
    id: root

    property Placement group: null
    property Picture ring: null
    property Label seconds: null
    property Button resend: null
    property bool dark: false
    property string ringName: ""
    property string resendName: ""
    property string waitText: ""
    property string resendText: ""
    signal resendClicked()

    Layout.fillWidth: true
    spacing: Theme.gap

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        visible: root.group !== null && root.group.visible
        spacing: Theme.gap
        ProgressRing {
            objectName: root.ringName
            size: 120
            picture: root.ring
            label: root.seconds
            textColor: root.dark ? Theme.paper : Theme.ink
        }
        BodyText { dark: root.dark; soft: true; text: root.waitText }
    }
    TextButton {
        objectName: root.resendName
        Layout.alignment: Qt.AlignHCenter
        visible: root.resend !== null && root.resend.visible
        dark: root.dark
        text: root.resendText
        onClicked: root.resendClicked()
    }
}
