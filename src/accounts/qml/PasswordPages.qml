import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Accounts

// A forgotten password, over the login page: the user name, the code that was sent, the new
// password, and the confirmation; and a signed-in player's own change. Each card takes Tab and Enter.
Item {
    id: root

    required property UserManagementController accounts
    readonly property PasswordRecovery recovery: accounts.recovery
    readonly property PasswordChange change: accounts.passwordChange

    // A password field with the error mark its check puts beside it.
    component MarkedField: RowLayout {
        id: marked
        property alias field: box.field
        property alias title: box.title
        property alias box: box
        property Picture mark: null
        // Where Tab goes from the field.
        property Item next: null
        signal accepted()
        Layout.fillWidth: true
        FormField {
            id: box
            objectName: marked.objectName + "Box"
            KeyNavigation.tab: marked.next
            onAccepted: marked.accepted()
        }
        Text {
            objectName: marked.objectName + "Mark"
            visible: marked.mark && marked.mark.visible
            text: Theme.iconError
            color: Theme.wrong
            font.family: Theme.icons
            font.pixelSize: Theme.iconSmall
        }
    }

    component ErrorLine: Text {
        property Label label: null
        Layout.fillWidth: true
        visible: label && label.visible && text.length > 0
        text: label ? label.text : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.wrong
        font.family: Theme.font
        font.pixelSize: Theme.textSmall
    }

    Loader {
        anchors.fill: parent
        active: root.recovery.forgotPasswordPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                id: liftedPopup
                objectName: "forgotPassword"
                panel: root.recovery.forgotPasswordPanel
                LiftBinding { popup: liftedPopup; lift: root.recovery.forgotLift }
                title: qsTr("Forgot your password?")
                body: qsTr("We send a one-time password to the e-mail address and phone number of your account.")
                cursor: forgotName
                FormField {
                    id: forgotName
                    objectName: "forgotUserName"
                    title: qsTr("User name")
                    field: root.recovery.ForgotUsernameInputBox
                    KeyNavigation.tab: forgotSend
                    onAccepted: root.recovery.recoverOTP()
                }
                ErrorLine { objectName: "forgotError"; label: root.recovery.ForgotMessageText }
                actions: [
                    SecondaryButton {
                        objectName: "forgotClose"
                        text: qsTr("Close")
                        onClicked: root.recovery.OnClickForgotPasswordPanel()
                    },
                    PrimaryButton {
                        id: forgotSend
                        objectName: "forgotSend"
                        text: qsTr("Send")
                        KeyNavigation.tab: forgotName
                        onClicked: root.recovery.recoverOTP()
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.recovery.forgotOTPPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                id: liftedPopup
                objectName: "forgotCode"
                panel: root.recovery.forgotOTPPanel
                LiftBinding { popup: liftedPopup; lift: root.recovery.forgotOTPLift }
                title: qsTr("Enter the code")
                // Said only above an address or a number to say it of.
                body: root.recovery.ResetemailText.text.length > 0 || root.recovery.ResetphoneText.text.length > 0
                      ? qsTr("We have sent a one-time password to:") : ""
                cursor: forgotCode
                BodyText {
                    objectName: "forgotCodeEmail"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    label: root.recovery.ResetemailText
                }
                BodyText {
                    objectName: "forgotCodePhone"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    label: root.recovery.ResetphoneText
                }
                FormField {
                    id: forgotCode
                    objectName: "forgotCodeField"
                    title: qsTr("One-time password")
                    field: root.recovery.forgotOTPInputfield
                    KeyNavigation.tab: forgotVerify
                    onAccepted: root.recovery.verifyRecoverOTP()
                }
                ErrorLine { objectName: "forgotCodeError"; label: root.recovery.forgotOTPerrorMessage }
                actions: [
                    SecondaryButton {
                        objectName: "forgotCodeClose"
                        text: qsTr("Close")
                        onClicked: root.recovery.HideForgotOTPPanel()
                    },
                    PrimaryButton {
                        id: forgotVerify
                        objectName: "forgotCodeVerify"
                        text: qsTr("Verify")
                        KeyNavigation.tab: forgotCode
                        onClicked: root.recovery.verifyRecoverOTP()
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.recovery.resetPasswordPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                id: liftedPopup
                objectName: "resetPassword"
                panel: root.recovery.resetPasswordPanel
                LiftBinding { popup: liftedPopup; lift: root.recovery.resetLift }
                title: qsTr("New password")
                cursor: resetNew
                BodyText { Layout.fillWidth: true; soft: true; label: root.recovery.ResetUsernameInputBox }
                FormField {
                    id: resetNew
                    objectName: "resetNew"
                    title: qsTr("New password")
                    field: root.recovery.resetPasswordInputBox
                    KeyNavigation.tab: resetConfirm
                    onAccepted: root.recovery.ResetPasswordAPI()
                }
                FormField {
                    id: resetConfirm
                    objectName: "resetConfirm"
                    title: qsTr("Confirm new password")
                    field: root.recovery.confirmResetInputBox
                    KeyNavigation.tab: resetSave
                    onAccepted: root.recovery.ResetPasswordAPI()
                }
                ErrorLine { objectName: "resetError"; label: root.recovery.resetErrorText }
                actions: [
                    SecondaryButton {
                        objectName: "resetClose"
                        text: qsTr("Close")
                        onClicked: root.recovery.HideResetPasswordPanel()
                    },
                    PrimaryButton {
                        id: resetSave
                        objectName: "resetSave"
                        text: qsTr("Save")
                        KeyNavigation.tab: resetNew
                        onClicked: root.recovery.ResetPasswordAPI()
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.recovery.confirmResetPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "confirmReset"
                panel: root.recovery.confirmResetPanel
                mark: "right"
                title: qsTr("Password changed")
                body: qsTr("Your password has been reset. Please sign in with the new one.")
                actions: PrimaryButton {
                    objectName: "confirmResetClose"
                    text: qsTr("OK")
                    onClicked: root.recovery.HideconfirmResetPanel()
                }
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.change.changePasswordPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                id: liftedPopup
                objectName: "changePassword"
                panel: root.change.changePasswordPanel
                LiftBinding { popup: liftedPopup; lift: root.change.lift; topInset: 190 }
                title: qsTr("Change password")
                cursor: current.box
                MarkedField {
                    id: current
                    objectName: "changeCurrent"
                    title: qsTr("Current password")
                    field: root.change.currentPasswordInputBox
                    mark: root.change.OldPassIcon
                    next: next.box
                    onAccepted: root.change.ChangePasswordApI()
                }
                MarkedField {
                    id: next
                    objectName: "changeNew"
                    title: qsTr("New password")
                    field: root.change.newPasswordInputBox
                    mark: root.change.NewPassIcon
                    next: again.box
                    onAccepted: root.change.ChangePasswordApI()
                }
                MarkedField {
                    id: again
                    objectName: "changeConfirm"
                    title: qsTr("Confirm new password")
                    field: root.change.changePasswordInputBox
                    mark: root.change.ChngPassIcon
                    next: changeSave
                    onAccepted: root.change.ChangePasswordApI()
                }
                ErrorLine { objectName: "changeError"; label: root.change.ChngPassmessage }
                actions: [
                    SecondaryButton {
                        objectName: "changeClose"
                        text: qsTr("Close")
                        onClicked: root.change.OnClickChangepasswordPanel()
                    },
                    PrimaryButton {
                        id: changeSave
                        objectName: "changeSave"
                        text: qsTr("Save")
                        KeyNavigation.tab: current.box
                        onClicked: root.change.ChangePasswordApI()
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.change.confirmChangePanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "confirmChange"
                panel: root.change.confirmChangePanel
                mark: "right"
                title: qsTr("Password changed")
                body: qsTr("Your password has been changed.")
                actions: PrimaryButton {
                    objectName: "confirmChangeClose"
                    text: qsTr("OK")
                    onClicked: root.change.OnClickConfirmpasswordPanel()
                }
            }
        }
        // qmllint enable unqualified
    }
}
