import QtQuick
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Accounts

// The pop-ups of a refused login: server error, invalid user and locked user.
Item {
    id: root

    required property AccountPopups popups

    Notice {
        objectName: "serverLoginError"
        panel: root.popups.ServerLoginErrorPopup
        title: qsTr("Sign-in failed")
        body: qsTr("The server could not sign you in just now. Please try again in a few minutes.")
        button: qsTr("OK")
        onClose: root.popups.HideServerLoginErrorPanel()
    }
    Notice {
        objectName: "invalidUser"
        panel: root.popups.InvalidUserPopUp
        title: qsTr("No access yet")
        body: root.popups.InvalidUserText.text
        button: qsTr("Close")
        onClose: root.popups.HideInvalidUserPopUp()
    }
    Notice {
        objectName: "lockedUser"
        panel: root.popups.LockUserPopUp
        title: qsTr("Account locked")
        body: root.popups.LockUserText.text
        button: root.popups.LockSecondButton.text
        onClose: root.popups.HideLockUserPopUp()
    }

    component Notice: Rectangle {
        id: notice
        property Panel panel
        property string title
        property string body
        property string button
        signal close()
        anchors.fill: parent
        visible: panel.active
        opacity: panel.opacity
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 860)
            height: content.height + 2 * Theme.margin
            radius: Theme.radius
            color: Theme.white
            Column {
                id: content
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap
                Text {
                    width: parent.width
                    text: notice.title
                    wrapMode: Text.Wrap
                    color: Theme.ink
                    font.family: Theme.font
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                }
                Text {
                    width: parent.width
                    text: notice.body
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.inkSoft
                    font.family: Theme.font
                    font.pixelSize: Theme.textBody
                }
                Rectangle {
                    objectName: notice.objectName + "Close"
                    width: parent.width
                    height: Theme.touch
                    radius: height / 2
                    color: Theme.amber
                    Text {
                        anchors.centerIn: parent
                        text: notice.button
                        color: Theme.navyDeep
                        font.family: Theme.font
                        font.pixelSize: Theme.textBody
                        font.weight: Font.Bold
                    }
                    MouseArea { anchors.fill: parent; onClicked: notice.close() }
                }
            }
        }
    }
}
