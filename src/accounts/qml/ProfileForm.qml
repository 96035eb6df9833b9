import QtQml
import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Accounts

// The player's own profile: what the server verified is locked and marked; the rest can change.
Item {
    id: root

    required property UserManagementController accounts
    readonly property ProfileEdit profile: accounts.profile
    readonly property ReadCountryCode countries: accounts.countries

    component Verified: Text {
        property Picture picture: null
        visible: picture && picture.visible
        text: Theme.iconRight
        color: Theme.right
        font.family: Theme.icons
        font.pixelSize: Theme.iconSmall
    }

    Loader {
        anchors.fill: parent
        active: root.profile.EditUserDetailPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                id: liftedPopup
                // Held sideways, or on a tablet, the fields pair up.
                readonly property bool paired: width > height || width >= 1300
                objectName: "editProfile"
                maxCardWidth: paired ? 2 * Theme.cardWidth : Theme.cardWidth
                panel: root.profile.EditUserDetailPanel
                // The title stays below the header bar; what the lift cannot raise, the fields give up in height.
                LiftBinding { popup: liftedPopup; lift: root.profile.lift; topInset: 190 }
                title: qsTr("Your profile")
                cursor: editName
                // On a phone held upright the fields outgrow the screen: they scroll between the title and the
                // buttons, below the header bar (190 high), and the one being typed in is kept in view.
                Flickable {
                    id: editScroll
                    readonly property Item focused: Window.activeFocusItem
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(editGrid.implicitHeight,
                                                     Math.max(0, liftedPopup.height - 2 * (190 + Theme.margin) - 440
                                                                 - root.profile.lift.position.y))
                    contentHeight: editGrid.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    onFocusedChanged: keepFocusedInView()
                    onHeightChanged: keepFocusedInView()
                    // The whole cell of the field comes into view, so its caption shows above it.
                    function keepFocusedInView() {
                        for (let cell = focused; cell && cell.parent; cell = cell.parent) {
                            if (cell.parent !== editGrid)
                                continue
                            const top = cell.mapToItem(editGrid, 0, 0).y
                            if (top < contentY || top + cell.height > contentY + height)
                                contentY = Math.max(0, Math.min(top - Theme.gap, contentHeight - height))
                            return
                        }
                    }
                    // Upright the fields stand one under the other; held sideways they pair up, so the form fits.
                    GridLayout {
                        id: editGrid
                        width: editScroll.width
                        columns: liftedPopup.paired ? 2 : 1
                        columnSpacing: Theme.margin
                        rowSpacing: Theme.gap
                        FormField {
                            id: editName
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            objectName: "editFullName"
                            title: qsTr("Full name")
                            field: root.profile.EditFullName
                            KeyNavigation.tab: editEmail
                            onAccepted: root.profile.EditProfile()
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            FormField {
                                id: editEmail
                                objectName: "editEmail"
                                // The row leaves room for the mark and the verify button.
                                Layout.preferredWidth: 1
                                title: qsTr("Email address")
                                field: root.profile.EditEmailId
                                KeyNavigation.tab: editCode
                                onAccepted: root.profile.EditProfile()
                                onActiveFocusChanged: if (!activeFocus) root.profile.EditProfileMailEndValueChange()
                                Connections {
                                    target: editEmail.input
                                    function onTextEdited() { root.profile.EditProfileMailValueChange() }
                                }
                            }
                            Verified { objectName: "editEmailVerified"; picture: root.profile.MailVerified }
                            TextButton {
                                objectName: "editEmailVerify"
                                visible: !root.profile.MailVerified.visible
                                text: qsTr("Verify")
                                onClicked: root.accounts.contacts.VeriEditMail()
                            }
                        }
                        DropDown {
                            id: editCode
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            objectName: "editCountryCode"
                            title: qsTr("Country code")
                            choice: root.countries.editCodeDropdown
                            matchText: function(option) { return String(option).replace(/^\+[\d ]*/, "") }
                            KeyNavigation.tab: editPhone
                            onActivated: function(index) { root.countries.OnSelectEditCountryCode(index) }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            FormField {
                                id: editPhone
                                objectName: "editPhone"
                                // The row leaves room for the mark and the verify button.
                                Layout.preferredWidth: 1
                                title: root.countries.editCodeLabelText.text.length > 0
                                       ? qsTr("Mobile number (%1)").arg(root.countries.editCodeLabelText.text) : qsTr("Mobile number")
                                field: root.profile.EditPhoneNum
                                KeyNavigation.tab: editRank
                                onAccepted: root.profile.EditProfile()
                                onActiveFocusChanged: if (!activeFocus) root.profile.EditProfileEndValueChange()
                                Connections {
                                    target: editPhone.input
                                    function onTextEdited() { root.profile.EditProfileValueChange() }
                                }
                            }
                            Verified { objectName: "editPhoneVerified"; picture: root.profile.PhoneVerified }
                            TextButton {
                                objectName: "editPhoneVerify"
                                visible: !root.profile.PhoneVerified.visible
                                text: qsTr("Verify")
                                onClicked: root.accounts.contacts.VeriEditPhoneNum()
                            }
                        }
                        // Rank and organisation take a cell each: half a row would cut their names short.
                        DropDown {
                            id: editRank
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            objectName: "editRank"
                            title: qsTr("Rank")
                            choice: root.profile.EditRankDd
                            KeyNavigation.tab: editOrganisation
                            onActivated: function(index) { root.profile.OnSelectRank(index) }
                        }
                        DropDown {
                            id: editOrganisation
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            objectName: "editOrganisation"
                            title: qsTr("Organisation")
                            choice: root.profile.EditOrganisationDd
                            KeyNavigation.tab: editCrew
                            onActivated: function(index) { root.profile.OnSelectOrganisation(index) }
                        }
                        // The domain the server knows the player by; it is shown, never sent.
                        FormField {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            objectName: "editDomain"
                            title: qsTr("Domain")
                            text: root.profile.Domain.text
                            enabled: false
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            FormField {
                                id: editCrew
                                objectName: "editCrewId"
                                title: qsTr("Crew id")
                                field: root.profile.EditCrewId
                                KeyNavigation.tab: editDay
                                onAccepted: root.profile.EditProfile()
                            }
                            Verified { picture: root.profile.CrewIdVerified }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            spacing: Theme.gapSmall
                            // One line: a wrapping caption would be measured at the cell's starting width.
                        Heading { level: 3; wrapMode: Text.NoWrap; elide: Text.ElideRight; text: qsTr("Date of birth") }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: Theme.gap
                                FormField {
                                    id: editDay
                                    objectName: "editDay"
                                    field: root.profile.EditDDInput
                                    KeyNavigation.tab: editMonth
                                    onActiveFocusChanged: if (!activeFocus) root.accounts.checks.validateDD(root.profile.EditDDInput)
                                }
                                FormField {
                                    id: editMonth
                                    objectName: "editMonth"
                                    field: root.profile.EditMMInput
                                    KeyNavigation.tab: editYear
                                    onActiveFocusChanged: if (!activeFocus) root.accounts.checks.validateMM(root.profile.EditMMInput)
                                }
                                FormField {
                                    id: editYear
                                    objectName: "editYear"
                                    field: root.profile.EditYYYYInput
                                    KeyNavigation.tab: editSave
                                    onActiveFocusChanged: if (!activeFocus) root.accounts.checks.validateYYYY(root.profile.EditYYYYInput)
                                }
                            }
                        }
                    }
                }
                Text {
                    objectName: "editError"
                    Layout.fillWidth: true
                    visible: root.profile.EditError.visible && text.length > 0
                    text: root.profile.EditError.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.wrong
                    font.family: Theme.font
                    font.pixelSize: Theme.textSmall
                }
                actions: [
                    SecondaryButton {
                        objectName: "editClose"
                        text: qsTr("Close")
                        onClicked: {
                            root.profile.OnClickCloseBtnofEditProfile()
                            root.profile.HideEditProfilerPanel()
                        }
                    },
                    PrimaryButton {
                        id: editSave
                        objectName: "editSave"
                        text: qsTr("Save")
                        KeyNavigation.tab: editName
                        onClicked: root.profile.EditProfile()
                    }
                ]
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.profile.confirmprofiledataupdationpanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "profileUpdated"
                panel: root.profile.confirmprofiledataupdationpanel
                mark: "right"
                bodyLabel: root.profile.confirmprofiledataupdationText
                actions: PrimaryButton {
                    objectName: "profileUpdatedOk"
                    text: qsTr("OK")
                    onClicked: root.profile.onclickconfirmprofilaupdationpanel()
                }
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.profile.GameplayConfirmEditPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            PopUp {
                objectName: "gameplayEditNotice"
                panel: root.profile.GameplayConfirmEditPanel
                title: qsTr("Edit Profile")
                body: qsTr("Your profile can be edited from the home page. Finish or quit this level first.")
                actions: PrimaryButton {
                    objectName: "gameplayEditNoticeOk"
                    text: qsTr("OK")
                    onClicked: root.profile.HideGameplayEditProfileConfirmPanel()
                }
            }
        }
        // qmllint enable unqualified
    }
}
