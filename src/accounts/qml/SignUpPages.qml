import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Accounts

// Signing up, page by page over the login page: user name and address, the codes with their
// countdown, then the registration form. Tab moves on and Enter sends; a page scrolls so that the
// field being typed in stays above the on-screen keyboard.
Item {
    id: root

    required property UserManagementController accounts
    readonly property Registration reg: accounts.registration
    readonly property ReadCountryCode countries: accounts.countries

    // One page of the flow: navy, a back arrow and a title, its form in a scrolling column.
    component FormPage: Rectangle {
        id: page

        property Panel panel: null
        property KeyboardLift lift: null
        // The room the on-screen keyboard takes while it is up over one of this page's fields.
        readonly property real keyboardRoom: page.lift ? page.lift.position.y : 0
        property string title: ""
        default property alias content: column.data
        signal back()

        anchors.fill: parent
        visible: page.panel && page.panel.active
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.navy }
            GradientStop { position: 1.0; color: Theme.navyDeep }
        }

        // Nothing behind the page takes a tap.
        MouseArea { anchors.fill: parent }

        IconButton {
            id: backButton
            objectName: page.objectName + "Back"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.margin
            dark: true
            iconName: Theme.iconBack
            text: qsTr("Back")
            onClicked: page.back()
        }
        Heading {
            anchors.verticalCenter: backButton.verticalCenter
            anchors.left: backButton.right
            anchors.leftMargin: Theme.gap
            dark: true
            text: page.title
        }

        Flickable {
            id: flick
            anchors.top: backButton.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 2 * Theme.margin, 820)
            contentHeight: column.implicitHeight + page.keyboardRoom + Theme.margin
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: column
                width: flick.width
                spacing: Theme.gap
            }
        }

        // The field being typed in is kept in view above the keyboard while one is up.
        function keepInView() {
            const item = page.Window.activeFocusItem
            if (!page.visible || !item || !column.contains(column.mapFromItem(item, 0, 0)))
                return
            const top = column.mapFromItem(item, 0, 0).y
            const room = flick.height - page.keyboardRoom
            if (top < flick.contentY || top + item.height > flick.contentY + room)
                flick.contentY = Math.max(0, Math.min(top - Theme.gap, flick.contentHeight - flick.height))
        }
        onKeyboardRoomChanged: page.keepInView()
        Connections {
            target: page.Window.window
            function onActiveFocusItemChanged() { page.keepInView() }
        }
    }

    component ErrorLine: Text {
        property Label label: null
        Layout.fillWidth: true
        visible: label && label.visible && text.length > 0
        text: label ? label.text : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.wrongOnDark
        font.family: Theme.font
        font.pixelSize: Theme.textSmall
    }

    component Mark: Text {
        property Picture picture: null
        property bool good: true
        visible: picture && picture.visible
        text: good ? Theme.iconRight : Theme.iconWrong
        color: good ? Theme.right : Theme.wrongOnDark
        font.family: Theme.icons
        font.pixelSize: Theme.iconSmall
    }

    // Each page is made when it opens, so that none of them weighs on the pages behind.
    Loader {
        anchors.fill: parent
        active: root.reg.MoblieNoPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            FormPage {
                objectName: "signUpPage"
                panel: root.reg.MoblieNoPanel
                lift: root.reg.signUpLift
                title: qsTr("Sign up")
                onBack: root.reg.OnClickEnterMobileNoPanel()
                onVisibleChanged: if (visible) signUpName.forceActiveFocus()
                Component.onCompleted: if (visible) signUpName.forceActiveFocus()

                BodyText {
                    Layout.fillWidth: true
                    dark: true
                    text: qsTr("We send a one-time password to your e-mail address and, when you give one, to your mobile number.")
                }
                FormField {
                    id: signUpName
                    objectName: "signUpUserName"
                    dark: true
                    title: qsTr("User name")
                    field: root.reg.UsernameOtpInputBox
                    KeyNavigation.tab: signUpEmail
                    onAccepted: root.reg.GetOTP()
                }
                FormField {
                    id: signUpEmail
                    objectName: "signUpEmail"
                    dark: true
                    title: qsTr("Email address")
                    field: root.reg.EmailOtpInputBox
                    KeyNavigation.tab: signUpCode
                    onAccepted: root.reg.GetOTP()
                }
                DropDown {
                    id: signUpCode
                    objectName: "signUpCountryCode"
                    dark: true
                    title: qsTr("Country code")
                    choice: root.countries.dropdown
                    // A letter jumps to the next country of that name, past the dial code.
                    matchText: function(option) { return String(option).replace(/^\+[\d ]*/, "") }
                    KeyNavigation.tab: signUpMobile
                    onActivated: function(index) { root.countries.OnSelectCountryCode(index) }
                }
                FormField {
                    id: signUpMobile
                    objectName: "signUpMobile"
                    dark: true
                    title: root.countries.LabelText.text.length > 0
                           ? qsTr("Mobile number (%1)").arg(root.countries.LabelText.text) : qsTr("Mobile number")
                    field: root.reg.mobileNumberOtpInputBox
                    KeyNavigation.tab: signUpSend
                    onAccepted: root.reg.GetOTP()
                }
                ErrorLine { objectName: "signUpError"; label: root.reg.errorphonenumtext }
                PrimaryButton {
                    id: signUpSend
                    objectName: "signUpSendCode"
                    text: qsTr("Send Code")
                    KeyNavigation.tab: signUpCompany
                    onClicked: root.reg.GetOTP()
                }
                SecondaryButton {
                    id: signUpCompany
                    objectName: "signUpCompany"
                    dark: true
                    text: qsTr("Use your company account")
                    KeyNavigation.tab: signUpName
                    onClicked: root.accounts.webSignOn.LoginwithMSAccount("SignUpPanel")
                }
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.reg.DoubleOtpPanel.active || root.reg.SingleOtpPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            FormPage {
                id: codePage
                objectName: "codePage"
                readonly property bool both: root.reg.DoubleOtpPanel.active
                panel: root.reg.DoubleOtpPanel.active ? root.reg.DoubleOtpPanel : root.reg.SingleOtpPanel
                lift: root.reg.codeLift
                title: qsTr("Enter the codes")
                onBack: root.reg.OnClickOTPPanel()
                onVisibleChanged: if (visible) mailCode.forceActiveFocus()
                Component.onCompleted: if (visible) mailCode.forceActiveFocus()

                BodyText { objectName: "codePrompt"; Layout.fillWidth: true; dark: true; label: root.reg.otpPrompt }
                BodyText { Layout.fillWidth: true; dark: true; soft: true; label: root.reg.otpEmailText }
                BodyText {
                    Layout.fillWidth: true
                    visible: codePage.both
                    dark: true
                    soft: true
                    label: root.reg.otpMobileText
                }
                RowLayout {
                    Layout.fillWidth: true
                    FormField {
                        id: mailCode
                        objectName: "codeEmail"
                        dark: true
                        title: qsTr("Email code")
                        field: root.reg.OTPMailINputBox
                        KeyNavigation.tab: (codePage.both ? phoneCode : verify) as Item
                        onAccepted: root.reg.verifyOTP()
                    }
                    Mark { picture: root.reg.MailVerifiedMark; objectName: "codeEmailVerified" }
                    Mark { picture: root.reg.MailNotVerifiedMark; good: false }
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: codePage.both
                    FormField {
                        id: phoneCode
                        objectName: "codePhone"
                        dark: true
                        title: qsTr("Mobile code")
                        field: root.reg.OTPInputBox
                        KeyNavigation.tab: verify
                        onAccepted: root.reg.verifyOTP()
                    }
                    Mark { picture: root.reg.PhoneVerifiedMark; objectName: "codePhoneVerified" }
                    Mark { picture: root.reg.PhoneNotVerifiedMark; good: false }
                }
                ErrorLine { objectName: "codeError"; label: root.reg.otpErrormessage }
                CodeCountdown {
                    group: root.reg.OTPTimer
                    ring: root.reg.imageProgress
                    seconds: root.reg.textTime
                    resend: root.reg.resendButton
                    dark: true
                    ringName: "codeCountdown"
                    resendName: "codeResend"
                    waitText: qsTr("seconds before you can ask for new codes")
                    resendText: qsTr("Send new codes")
                    onResendClicked: root.reg.GetOTP()
                }
                PrimaryButton {
                    id: verify
                    objectName: "codeVerify"
                    visible: root.reg.verifyButton.visible
                    text: qsTr("Verify")
                    onClicked: root.reg.verifyOTP()
                }
                PrimaryButton {
                    objectName: "codeContinue"
                    visible: root.reg.continueButton.visible
                    text: qsTr("Continue")
                    onClicked: root.reg.ShowRegistrationPanel()
                }
            }
        }
        // qmllint enable unqualified
    }

    Loader {
        anchors.fill: parent
        active: root.reg.RegistrationPanel.active
        // This loader's component reads the file's ids; Qt 6.4 can't make it a bound component.
        // qmllint disable unqualified
        sourceComponent: Component {
            FormPage {
                objectName: "registerPage"
                panel: root.reg.RegistrationPanel
                lift: root.reg.registerLift
                title: qsTr("Your details")
                onBack: root.reg.OnClickRegistrationPanel()
                onVisibleChanged: if (visible) fullName.forceActiveFocus()
                Component.onCompleted: if (visible) fullName.forceActiveFocus()

                Heading { level: 3; dark: true; text: qsTr("Signing up as") }
                BodyText { Layout.fillWidth: true; dark: true; soft: true; label: root.reg.UserNameRegInputBox }
                RowLayout {
                    Layout.fillWidth: true
                    BodyText { Layout.fillWidth: true; dark: true; soft: true; label: root.reg.EmailRegInputBox }
                    Mark { picture: root.reg.MailVerifiedMark }
                    Mark { picture: root.reg.MailNotVerifiedMark; good: false }
                }
                RowLayout {
                    Layout.fillWidth: true
                    visible: root.reg.MobileRegInputBox.text.length > 0
                    BodyText { Layout.fillWidth: true; dark: true; soft: true; label: root.reg.MobileRegInputBox }
                    Mark { picture: root.reg.PhoneVerifiedMark }
                    Mark { picture: root.reg.PhoneNotVerifiedMark; good: false }
                }
                FormField {
                    id: fullName
                    objectName: "registerFullName"
                    dark: true
                    title: qsTr("Full name")
                    field: root.reg.firstnameInputBox
                    KeyNavigation.tab: organisation
                    onAccepted: root.reg.RegisterUser()
                }
                DropDown {
                    id: organisation
                    objectName: "registerOrganisation"
                    dark: true
                    title: qsTr("Organisation")
                    choice: root.reg.SelectOrganisation
                    KeyNavigation.tab: rank.visible ? rank : day
                    onActivated: function(index) { root.reg.onSelectOrganistaion(index) }
                }
                DropDown {
                    id: rank
                    objectName: "registerRank"
                    dark: true
                    title: qsTr("Rank")
                    choice: root.reg.RegisterRankDropdown
                    KeyNavigation.tab: password
                    onActivated: function(index) { root.reg.OnSelectRank(index) }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: root.reg.DynamicUI.visible
                    spacing: Theme.gap
                    Heading { level: 3; dark: true; text: qsTr("Date of birth") }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gap
                        FormField {
                            id: day
                            objectName: "registerDay"
                            dark: true
                            field: root.reg.DDInputField
                            KeyNavigation.tab: month
                            onActiveFocusChanged: if (!activeFocus) root.accounts.checks.validateDD(root.reg.DDInputField)
                        }
                        FormField {
                            id: month
                            objectName: "registerMonth"
                            dark: true
                            field: root.reg.MMInputField
                            KeyNavigation.tab: year
                            onActiveFocusChanged: if (!activeFocus) root.accounts.checks.validateMM(root.reg.MMInputField)
                        }
                        FormField {
                            id: year
                            objectName: "registerYear"
                            dark: true
                            field: root.reg.YYYYInputField
                            KeyNavigation.tab: crewId
                            onActiveFocusChanged: if (!activeFocus) root.accounts.checks.validateYYYY(root.reg.YYYYInputField)
                        }
                    }
                    FormField {
                        id: crewId
                        objectName: "registerCrewId"
                        dark: true
                        title: qsTr("Crew id")
                        field: root.reg.crewIdInputField
                        KeyNavigation.tab: password
                        onAccepted: root.reg.RegisterUser()
                    }
                }
                FormField {
                    id: password
                    objectName: "registerPassword"
                    dark: true
                    title: qsTr("Password")
                    field: root.reg.passwordRegisterInputBox
                    KeyNavigation.tab: confirm
                    onAccepted: root.reg.RegisterUser()
                }
                FormField {
                    id: confirm
                    objectName: "registerConfirm"
                    dark: true
                    title: qsTr("Confirm password")
                    field: root.reg.confirmPasswordInputBox
                    KeyNavigation.tab: register
                    onAccepted: root.reg.RegisterUser()
                }
                ErrorLine { objectName: "registerError"; label: root.reg.registerErorMessage }
                PrimaryButton {
                    id: register
                    objectName: "registerSubmit"
                    text: qsTr("Register")
                    KeyNavigation.tab: fullName
                    onClicked: root.reg.RegisterUser()
                }
            }
        }
        // qmllint enable unqualified
    }
}
