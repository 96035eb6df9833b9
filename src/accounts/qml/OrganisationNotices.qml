import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Accounts

// A member of the firm proves it by crew id, name and date of birth, or goes on with another
// organisation. The notice after a registration leads here.
Item {
    id: root

    required property UserManagementController accounts
    readonly property OrganisationVerification org: accounts.organisation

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
        active: root.org.RegWithoutCrewIdPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "regWithoutCrewId"
                panel: root.org.RegWithoutCrewIdPanel
                title: qsTr("Almost there")
                body: qsTr("Your account is made, but your crew id could not be confirmed. Check your details to finish.")
                actions: [
                    SecondaryButton {
                        objectName: "regWithoutCrewIdLater"
                        text: qsTr("Later")
                        onClicked: root.org.HideRegWithoutCrewId()
                    },
                    PrimaryButton {
                        objectName: "regWithoutCrewIdVerify"
                        text: qsTr("Verify")
                        onClicked: {
                            root.org.HideRegWithoutCrewId()
                            root.org.showVerifyOrganisationPopUp()
                        }
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.org.verifyOrganisationPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "verifyOrganisation"
                panel: root.org.verifyOrganisationPanel
                title: qsTr("Verify your organisation")
                cursor: orgName
                FormField {
                    id: orgName
                    objectName: "verifyOrgName"
                    title: qsTr("Full name")
                    field: root.org.verifyOrgFullnameInputfiled
                    KeyNavigation.tab: orgDay
                    onAccepted: root.org.onVerifyOrganisationClick()
                }
                Heading { level: 3; text: qsTr("Date of birth") }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap
                    FormField {
                        id: orgDay
                        objectName: "verifyOrgDay"
                        field: root.org.verifyOrgDDInputfiled
                        KeyNavigation.tab: orgMonth
                        onActiveFocusChanged: if (!activeFocus) root.accounts.checks.validateDD(root.org.verifyOrgDDInputfiled)
                    }
                    FormField {
                        id: orgMonth
                        objectName: "verifyOrgMonth"
                        field: root.org.verifyOrgMMInputfiled
                        KeyNavigation.tab: orgYear
                        onActiveFocusChanged: if (!activeFocus) root.accounts.checks.validateMM(root.org.verifyOrgMMInputfiled)
                    }
                    FormField {
                        id: orgYear
                        objectName: "verifyOrgYear"
                        field: root.org.verifyOrgYYYInputfiled
                        KeyNavigation.tab: orgCrew
                        onActiveFocusChanged: if (!activeFocus) root.accounts.checks.validateYYYY(root.org.verifyOrgYYYInputfiled)
                    }
                }
                FormField {
                    id: orgCrew
                    objectName: "verifyOrgCrewId"
                    title: qsTr("Crew id")
                    field: root.org.verifyOrgCrewIdInputfield
                    KeyNavigation.tab: orgVerify
                    onAccepted: root.org.onVerifyOrganisationClick()
                }
                ErrorLine { objectName: "verifyOrgError"; label: root.org.verifyOrgErrorText }
                PrimaryButton {
                    id: orgVerify
                    objectName: "verifyOrgSubmit"
                    Layout.fillWidth: true
                    text: qsTr("Verify")
                    KeyNavigation.tab: orgMail
                    onClicked: root.org.onVerifyOrganisationClick()
                }
                Heading { level: 3; text: qsTr("Or prove it with your Caldmoor email") }
                // The address and its send share a row, as in the profile, so the card fits an upright phone.
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap
                    FormField {
                        id: orgMail
                        objectName: "verifyOrgMail"
                        Layout.fillWidth: true
                        field: root.org.cldmMail
                        KeyNavigation.tab: orgMailSend
                        onAccepted: root.accounts.contacts.VeriCLDMMail()
                    }
                    TextButton {
                        id: orgMailSend
                        objectName: "verifyOrgMailSend"
                        text: qsTr("Send code")
                        KeyNavigation.tab: orgProceed
                        onClicked: root.accounts.contacts.VeriCLDMMail()
                    }
                }
                ErrorLine { objectName: "verifyOrgMailError"; label: root.org.cldmMailErr }
                // Across the card: its text is too long to share the foot with Close on a phone.
                SecondaryButton {
                    id: orgProceed
                    objectName: "verifyOrgProceed"
                    Layout.fillWidth: true
                    text: qsTr("I am not with Caldmoor")
                    KeyNavigation.tab: orgClose
                    onClicked: root.org.onProceedClick()
                }
                ErrorLine { objectName: "verifyOrgProceedError"; label: root.org.VeifyProceedOrgError }
                actions: SecondaryButton {
                    id: orgClose
                    objectName: "verifyOrgClose"
                    text: qsTr("Close")
                    KeyNavigation.tab: orgName
                    onClicked: root.org.OnClickCloseofVerOrgPanel()
                }
            }
        }
        // qmllint enable unqualified
    }
}
