import QtQuick
import QtQuick.Layouts
import Keelmark.Ui
import Keelmark.Home
import Keelmark.Accounts

// The components that this file's loaders make reach its ids: the engine allows it, qmllint cannot
// check it, and in Qt 6.4 a loader cannot make a bound component.
// qmllint disable unqualified

// The login page: the mark, user name and password, and one amber Sign In. The cursor starts in the
// user name; Tab moves on and Enter signs in.
Rectangle {
    id: page

    required property UserManagementController accounts
    required property HomeShell shell
    readonly property LoginForm form: accounts.form

    visible: shell.Loginpanel.active
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.navy }
        GradientStop { position: 1.0; color: Theme.navyDeep }
    }

    onVisibleChanged: if (visible) userName.forceActiveFocus()
    Component.onCompleted: if (visible) userName.forceActiveFocus()

    // Nothing behind the page takes a tap.
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        anchors.centerIn: parent
        // Up while the on-screen keyboard covers the lower part, so the fields stay above it.
        anchors.verticalCenterOffset: -page.form.lift.position.y
        width: Math.min(parent.width - 2 * Theme.margin, 820)
        spacing: Theme.gap

        Image {
            // Raised over the keyboard, the form gives up the mark rather than push it off the top.
            visible: page.form.lift.position.y === 0
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: page.height > page.width ? 260 : 170
            Layout.preferredHeight: Layout.preferredWidth
            source: "image://mark/small"
            sourceSize.width: 260
            sourceSize.height: 260
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "KEELMARK"
            color: Theme.paper
            font.family: Theme.font
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
            font.letterSpacing: 12
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.gap
            text: qsTr("Sign in to continue your voyages")
            color: Theme.sky
            font.family: Theme.font
            font.pixelSize: Theme.textBody
        }
        FormField {
            id: userName
            objectName: "loginUserName"
            dark: true
            title: qsTr("User name")
            field: page.form.usernameInputBox
            KeyNavigation.tab: password
            onAccepted: page.form.loginUser()
        }
        FormField {
            id: password
            objectName: "loginPassword"
            dark: true
            title: qsTr("Password")
            field: page.form.passwordInputBox
            KeyNavigation.tab: forgot
            onAccepted: page.form.loginUser()
        }
        Text {
            objectName: "loginError"
            Layout.fillWidth: true
            visible: page.form.ErrorMessageText.visible && text.length > 0
            text: page.form.ErrorMessageText.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.wrongOnDark
            font.family: Theme.font
            font.pixelSize: Theme.textSmall
        }
        TextButton {
            id: forgot
            objectName: "loginForgot"
            Layout.alignment: Qt.AlignRight
            dark: true
            text: qsTr("Forgot password?")
            KeyNavigation.tab: signIn
            onClicked: page.accounts.recovery.ShowForgotPasswordPanel()
        }
        PrimaryButton {
            id: signIn
            objectName: "loginSignIn"
            Layout.topMargin: Theme.gap
            text: qsTr("Sign In")
            KeyNavigation.tab: company
            onClicked: page.form.loginUser()
        }
        SecondaryButton {
            id: company
            objectName: "loginCompany"
            dark: true
            text: qsTr("Company sign-in")
            KeyNavigation.tab: google.active ? google as Item : apple.active ? apple as Item : signUp as Item
            onClicked: page.accounts.webSignOn.LoginwithMSAccount("LogInPannel")
        }
        // The providers' buttons are made only where they are offered. A loader is a focus scope, so
        // the tab that reaches it reaches its button.
        Loader {
            id: google
            Layout.fillWidth: true
            active: page.accounts.googleOffered
            visible: active
            sourceComponent: Component {
                SecondaryButton {
                    objectName: "loginGoogle"
                    focus: true
                    dark: true
                    text: qsTr("Sign in with Google")
                    KeyNavigation.tab: apple.active ? apple as Item : signUp as Item
                    onClicked: page.accounts.SignInWithGoogle()
                }
            }
        }
        Loader {
            id: apple
            Layout.fillWidth: true
            active: page.accounts.appleOffered
            visible: active
            sourceComponent: Component {
                SecondaryButton {
                    objectName: "loginApple"
                    focus: true
                    dark: true
                    text: qsTr("Sign in with Apple")
                    KeyNavigation.tab: signUp
                    onClicked: page.accounts.SignInWithApple()
                }
            }
        }
        TextButton {
            id: signUp
            objectName: "loginSignUp"
            Layout.alignment: Qt.AlignHCenter
            dark: true
            text: qsTr("New here? Sign up")
            KeyNavigation.tab: userName
            onClicked: page.accounts.registration.ShowEnterMobileNoPanel()
        }
    }
}
