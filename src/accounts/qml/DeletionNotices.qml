import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Accounts

// Deleting the account and taking a deletion back: the confirmations, the server's answer, and the
// code that proves a reactivation.
Item {
    id: root

    required property UserManagementController accounts
    readonly property DeleteAccount deletion: accounts.deletion
    readonly property AccountReactivation reactivation: accounts.reactivation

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
        active: root.deletion.accountDeletionPopUp.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                id: liftedPopup
                objectName: "deleteAccount"
                panel: root.deletion.accountDeletionPopUp
                LiftBinding { popup: liftedPopup; lift: root.deletion.lift; topInset: 190 }
                mark: "wrong"
                title: qsTr("Delete your account?")
                bodyLabel: root.deletion.Long_ResetPasswordText
                cursor: deletePassword
                BodyText { Layout.fillWidth: true; soft: true; label: root.deletion.UserName }
                FormField {
                    id: deletePassword
                    objectName: "deletePassword"
                    title: qsTr("Your password")
                    field: root.deletion.inputfield
                    KeyNavigation.tab: deleteConfirm
                    onAccepted: root.deletion.ConfirmButtonClicked()
                }
                ErrorLine { objectName: "deleteError"; label: root.deletion.ErrorMessage }
                actions: [
                    SecondaryButton {
                        objectName: "deleteCancel"
                        text: qsTr("Keep it")
                        onClicked: root.deletion.HideDeleteaccountPopup()
                    },
                    PrimaryButton {
                        id: deleteConfirm
                        objectName: "deleteConfirm"
                        destructive: true
                        text: qsTr("Delete")
                        KeyNavigation.tab: deletePassword
                        onClicked: root.deletion.ConfirmButtonClicked()
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.deletion.SSO_accountDeletionPopUp.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "deleteAccountSso"
                panel: root.deletion.SSO_accountDeletionPopUp
                mark: "wrong"
                title: qsTr("Delete your account?")
                bodyLabel: root.deletion.AccountDeletionMessage
                actions: [
                    SecondaryButton {
                        objectName: "deleteSsoCancel"
                        text: qsTr("Keep it")
                        onClicked: root.deletion.HideSSO_accountDeletionPopUpPopup()
                    },
                    PrimaryButton {
                        objectName: "deleteSsoConfirm"
                        destructive: true
                        text: qsTr("Delete")
                        onClicked: root.deletion.ConfirmButtonClickedForSSOuser()
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.deletion.exitGamePlay.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "deleteInLevel"
                panel: root.deletion.exitGamePlay
                title: qsTr("Leave the level first")
                body: qsTr("Your account can be deleted from the home screen.")
                actions: PrimaryButton {
                    objectName: "deleteInLevelOk"
                    text: qsTr("OK")
                    onClicked: root.deletion.hideExit()
                }
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.deletion.serverResponsePopUp.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "serverResponse"
                panel: root.deletion.serverResponsePopUp
                title: qsTr("Account")
                bodyLabel: root.deletion.SucessMessage
                actions: PrimaryButton {
                    objectName: "serverResponseOk"
                    text: qsTr("OK")
                    onClicked: root.deletion.HideServerResponsePopup()
                }
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.reactivation.CancelAccountDeletionPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "cancelDeletion"
                panel: root.reactivation.CancelAccountDeletionPanel
                title: qsTr("Your account is to be deleted")
                bodyLabel: root.reactivation.AccountDeletionMessage
                actions: [
                    SecondaryButton {
                        objectName: "cancelDeletionClose"
                        text: qsTr("Close")
                        onClicked: root.reactivation.HideCancelAccountDeletionPanel()
                    },
                    PrimaryButton {
                        objectName: "cancelDeletionProceed"
                        text: qsTr("Keep it")
                        onClicked: root.reactivation.Cancel_Deletion_AccountPanel_Proceed_ButtonClicked()
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.reactivation.Account_Reactivate_OTPPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                id: liftedPopup
                objectName: "reactivationCode"
                panel: root.reactivation.Account_Reactivate_OTPPanel
                LiftBinding { popup: liftedPopup; lift: root.reactivation.lift }
                title: qsTr("Enter the code")
                // Said only above an address or a number to say it of.
                body: root.reactivation.Deletion_EmailText.text.length > 0 || root.reactivation.Deletion_phoneNumberText.text.length > 0
                      ? qsTr("We have sent a one-time password to:") : ""
                cursor: reactivationCode
                BodyText {
                    objectName: "reactivationEmail"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    label: root.reactivation.Deletion_EmailText
                }
                BodyText {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    label: root.reactivation.Deletion_phoneNumberText
                }
                FormField {
                    id: reactivationCode
                    objectName: "reactivationCodeField"
                    title: qsTr("One-time password")
                    field: root.reactivation.inputfield_OTP
                    KeyNavigation.tab: reactivationVerify
                    onAccepted: root.reactivation.On_Click_Verify_Account_Reactivation_OTP_button()
                }
                ErrorLine { objectName: "reactivationError"; label: root.reactivation.MessageText }
                actions: [
                    SecondaryButton {
                        objectName: "reactivationClose"
                        text: qsTr("Close")
                        onClicked: root.reactivation.Hide_Account_Reactivation_OTP_Panel()
                    },
                    PrimaryButton {
                        id: reactivationVerify
                        objectName: "reactivationVerify"
                        text: qsTr("Verify")
                        KeyNavigation.tab: reactivationCode
                        onClicked: root.reactivation.On_Click_Verify_Account_Reactivation_OTP_button()
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }
}
