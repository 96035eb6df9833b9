import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Accounts

// Proving an address or a number: the code panel with its countdown, and the panel that greets a player
// with neither proven.
Item {
    id: root

    required property UserManagementController accounts
    readonly property ContactVerification contacts: accounts.contacts
    readonly property ReadCountryCode countries: accounts.countries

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
        active: root.contacts.NoNumMailVerifyPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                id: verifyContactPopup
                objectName: "verifyContact"
                maxCardWidth: width > height ? 2 * Theme.cardWidth : Theme.cardWidth
                panel: root.contacts.NoNumMailVerifyPanel
                titleLabel: root.contacts.message
                cursor: verifyMail
                // Held sideways the address and the number stand side by side, so the card fits the height.
                GridLayout {
                    Layout.fillWidth: true
                    columns: verifyContactPopup.width > verifyContactPopup.height ? 2 : 1
                    columnSpacing: Theme.margin
                    rowSpacing: Theme.gap
                    ColumnLayout {
                        Layout.fillWidth: true
                        // The two halves share the width evenly.
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        spacing: Theme.gap
                        FormField {
                            id: verifyMail
                            objectName: "verifyContactEmail"
                            title: qsTr("Email address")
                            field: root.contacts.verifyEmailId
                            KeyNavigation.tab: verifyMailSend
                            onAccepted: root.contacts.ToVerifyEditMAilOtp()
                        }
                        SecondaryButton {
                            id: verifyMailSend
                            objectName: "verifyContactEmailSend"
                            Layout.fillWidth: true
                            text: qsTr("Send a code to this address")
                            KeyNavigation.tab: verifyCode
                            onClicked: root.contacts.ToVerifyEditMAilOtp()
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        spacing: Theme.gap
                        DropDown {
                            id: verifyCode
                            objectName: "verifyContactCountryCode"
                            title: qsTr("Country code")
                            choice: root.countries.noNumDropdown
                            matchText: function(option) { return String(option).replace(/^\+[\d ]*/, "") }
                            KeyNavigation.tab: verifyPhone
                            onActivated: function(index) { root.countries.OnSelectNoNumCountryCode(index) }
                        }
                        FormField {
                            id: verifyPhone
                            objectName: "verifyContactPhone"
                            title: root.countries.noNumDropdownLabelText.text.length > 0
                                   ? qsTr("Mobile number (%1)").arg(root.countries.noNumDropdownLabelText.text) : qsTr("Mobile number")
                            field: root.contacts.verifyPhoneNum
                            KeyNavigation.tab: verifyPhoneSend
                            onAccepted: root.contacts.ToVerifyPhoneOtp()
                        }
                        SecondaryButton {
                            id: verifyPhoneSend
                            objectName: "verifyContactPhoneSend"
                            Layout.fillWidth: true
                            text: qsTr("Send a code to this number")
                            KeyNavigation.tab: verifyMail
                            onClicked: root.contacts.ToVerifyPhoneOtp()
                        }
                    }
                }
                ErrorLine { objectName: "verifyContactError"; label: root.contacts.verifyEditError }
                actions: [
                    SecondaryButton {
                        objectName: "verifyContactSignOut"
                        destructive: true
                        text: qsTr("Sign out")
                        onClicked: root.accounts.signOutClickYes()
                    },
                    SecondaryButton {
                        objectName: "verifyContactLater"
                        visible: root.contacts.verifyLaterButton.visible
                        text: qsTr("Later")
                        onClicked: root.contacts.HideVerifyMailNumPanel()
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.contacts.EditGetOTPPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "contactCode"
                panel: root.contacts.EditGetOTPPanel
                title: qsTr("Enter the code")
                body: qsTr("We have sent a one-time password. Type it here to prove the address or number is yours.")
                cursor: contactCode
                FormField {
                    id: contactCode
                    objectName: "contactCodeField"
                    title: qsTr("One-time password")
                    field: root.contacts.EditOTPInputField
                    KeyNavigation.tab: contactVerify
                    onAccepted: root.contacts.verifyEditOTP()
                }
                ErrorLine { objectName: "contactCodeError"; label: root.contacts.ErrorOfOTPPanel }
                CodeCountdown {
                    group: root.contacts.OTPTimerEdit
                    ring: root.contacts.imageProgressEditOTP
                    seconds: root.contacts.textTimeEdit
                    resend: root.contacts.resendButtonEditOTP
                    ringName: "contactCodeCountdown"
                    resendName: "contactCodeResend"
                    waitText: qsTr("seconds before you can ask for a new code")
                    resendText: qsTr("Send a new code")
                    onResendClicked: root.contacts.ResendEditOTP()
                }
                actions: [
                    SecondaryButton {
                        objectName: "contactCodeClose"
                        text: qsTr("Close")
                        onClicked: root.contacts.OnClickEditOTPPanel()
                    },
                    PrimaryButton {
                        id: contactVerify
                        objectName: "contactCodeVerify"
                        text: qsTr("Verify")
                        KeyNavigation.tab: contactCode
                        onClicked: root.contacts.verifyEditOTP()
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }
}
