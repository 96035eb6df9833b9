import QtQuick
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Home
import Keelmark.Accounts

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

    MouseArea { anchors.fill: parent }

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 820)
        spacing: Theme.gap

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 260
            source: "qrc:/qt/qml/Keelmark/Home/assets/mark.png"
            sourceSize: Qt.size(260, 260)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "KEELMARK"
            color: Theme.paper
            font.family: Theme.font
            font.pixelSize: Theme.textTitle
            font.weight: Font.Bold
            font.letterSpacing: 12
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Sign in to continue your voyages")
            color: Theme.sky
            font.family: Theme.font
            font.pixelSize: Theme.textBody
        }
        Item { width: 1; height: Theme.gap }

        InputBox {
            id: userName
            objectName: "loginUserName"
            field: page.form.usernameInputBox
            KeyNavigation.tab: password
            onAccepted: page.form.loginUser()
        }
        InputBox {
            id: password
            objectName: "loginPassword"
            field: page.form.passwordInputBox
            secret: true
            KeyNavigation.tab: userName
            onAccepted: page.form.loginUser()
        }
        Text {
            objectName: "loginError"
            width: parent.width
            visible: page.form.ErrorMessageText.visible && text.length > 0
            text: page.form.ErrorMessageText.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#FF8A80"
            font.family: Theme.font
            font.pixelSize: Theme.textSmall
        }
        Rectangle {
            id: signIn
            objectName: "loginSignIn"
            width: parent.width
            height: Theme.touch + 20
            radius: height / 2
            color: signInArea.pressed ? Theme.amberDark : Theme.amber
            Text {
                anchors.centerIn: parent
                text: qsTr("Sign In")
                color: Theme.navyDeep
                font.family: Theme.font
                font.pixelSize: Theme.textLarge
                font.weight: Font.Bold
            }
            MouseArea {
                id: signInArea
                anchors.fill: parent
                onClicked: page.form.loginUser()
            }
        }
    }

    component InputBox: Rectangle {
        id: box
        property Field field
        property bool secret: false
        signal accepted()
        width: column.width
        height: Theme.touch + 20
        radius: Theme.radiusSmall
        color: Theme.white
        border.width: input.activeFocus ? 6 : 0
        border.color: Theme.sky
        onActiveFocusChanged: if (activeFocus) input.forceActiveFocus()
        Text {
            anchors.fill: input
            verticalAlignment: Text.AlignVCenter
            visible: input.text.length === 0
            text: box.field.placeholder
            color: Theme.inkSoft
            font: input.font
        }
        TextInput {
            id: input
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: 40
            verticalAlignment: TextInput.AlignVCenter
            text: box.field.text
            echoMode: box.secret ? TextInput.Password : TextInput.Normal
            color: Theme.ink
            clip: true
            font.family: Theme.font
            font.pixelSize: Theme.textBody
            KeyNavigation.tab: box.KeyNavigation.tab
            onTextEdited: box.field.text = text
            onAccepted: box.accepted()
        }
        MouseArea {
            anchors.fill: parent
            onClicked: input.forceActiveFocus()
        }
    }
}
