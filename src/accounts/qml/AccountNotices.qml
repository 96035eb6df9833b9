import QtQuick
import QtQuick.Layouts
import Keelmark.Ui
import Keelmark.Accounts

// The pop-ups of a refused login, and the greeting that asks a player without a rank for one.
Item {
    id: root

    required property AccountPopups popups
    required property LoginForm form
    required property UserManagementController accounts

    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.popups.ServerLoginErrorPopup.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "serverLoginError"
                panel: root.popups.ServerLoginErrorPopup
                title: qsTr("Sign-in failed")
                body: qsTr("The server could not sign you in just now. Please try again in a few minutes.")
                actions: PrimaryButton {
                    objectName: "serverLoginErrorClose"
                    text: qsTr("OK")
                    onClicked: root.popups.HideServerLoginErrorPanel()
                }
            }
        }
        // qmllint enable unqualified
    }
    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.popups.InvalidUserPopUp.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "invalidUser"
                panel: root.popups.InvalidUserPopUp
                title: qsTr("No access yet")
                bodyLabel: root.popups.InvalidUserText
                Text {
                    objectName: "invalidUserError"
                    Layout.fillWidth: true
                    visible: root.accounts.courseAccess.ErrorOfInvalidPanel.visible && text.length > 0
                    text: root.accounts.courseAccess.ErrorOfInvalidPanel.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.wrong
                    font.family: Theme.font
                    font.pixelSize: Theme.textSmall
                }
                actions: [
                    SecondaryButton {
                        objectName: "invalidUserClose"
                        text: qsTr("Close")
                        onClicked: root.popups.HideInvalidUserPopUp()
                    },
                    PrimaryButton {
                        objectName: "invalidUserRequest"
                        text: qsTr("Request access")
                        onClicked: root.accounts.courseAccess.ReqForAccess()
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }
    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.popups.LockUserPopUp.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "lockedUser"
                panel: root.popups.LockUserPopUp
                title: qsTr("Account locked")
                bodyLabel: root.popups.LockUserText
                // Across the card: its text is too long to share the foot on a phone.
                SecondaryButton {
                    objectName: "lockedUserSignOutOthers"
                    Layout.fillWidth: true
                    button: root.popups.SignOutOtherDevicesButton
                    text: qsTr("Sign out elsewhere")
                    onClicked: root.form.SignOutFromAllTheDevices()
                }
                actions: PrimaryButton {
                    objectName: "lockedUserClose"
                    button: root.popups.LockSecondButton
                    onClicked: root.popups.HideLockUserPopUp()
                }
            }
        }
        // qmllint enable unqualified
    }
    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.popups.noRankPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "noRank"
                panel: root.popups.noRankPanel
                titleLabel: root.popups.updateMessage
                body: qsTr("Your profile has no rank yet. Choose yours so the leaderboard can place you among your peers.")
                DropDown {
                    objectName: "noRankChoice"
                    title: qsTr("Rank")
                    choice: root.popups.RankChoice
                }
                BodyText {
                    objectName: "noRankError"
                    label: root.popups.updateRankErrorText
                    color: Theme.wrong
                    visible: text.length > 0
                }
                actions: [
                    SecondaryButton {
                        objectName: "noRankSignOut"
                        destructive: true
                        text: qsTr("Sign out")
                        onClicked: root.accounts.signOutClickYes()
                    },
                    SecondaryButton {
                        objectName: "noRankLater"
                        visible: root.popups.noRankLaterButton.visible
                        text: qsTr("Later")
                        onClicked: root.popups.HideNORankwithoutchange()
                    },
                    PrimaryButton {
                        objectName: "noRankSave"
                        text: qsTr("Save")
                        onClicked: root.accounts.updateRank()
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }
}
