import QtQuick
import Keelmark.Ui
import Keelmark.Accounts

// The company sign-on: the server's own page in a web view under a navy bar with a back arrow. The
// web view is made the first time the page is opened and let go when the page replies.
Rectangle {
    id: root

    required property WebSignOn signOn

    objectName: "webSignOn"
    visible: root.signOn.MSLoginPanel.active
    opacity: root.signOn.MSLoginPanel.opacity
    color: Theme.paper

    // Nothing behind the page takes a tap.
    MouseArea { anchors.fill: parent }

    Rectangle {
        id: bar
        width: parent.width
        height: Theme.header
        color: Theme.navy
        IconButton {
            id: back
            objectName: "webSignOnBack"
            anchors.left: parent.left
            anchors.leftMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            dark: true
            iconName: Theme.iconBack
            text: qsTr("Back")
            onClicked: root.signOn.DisableMSaccountPanel()
        }
        Heading {
            anchors.left: back.right
            anchors.leftMargin: Theme.gapSmall
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            dark: true
            text: qsTr("Company sign-in")
        }
    }

    Spinner {
        anchors.centerIn: web
        width: Theme.touch
        height: Theme.touch
        visible: web.status !== Loader.Ready || (web.item && (web.item as SignOnWebView).loading)
    }

    Loader {
        id: web
        objectName: "webSignOnView"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: String(root.signOn.page).length > 0
        Component.onCompleted: setSource("SignOnWebView.qml", { signOn: root.signOn })
    }
}
