import QtQuick
import QtQuick.Layouts
import Keelmark.Ui
import Keelmark.Content

// A level scene's loading screen while its content is decrypted and loaded, and the message, with the
// way back, when the content can't be used.
Item {
    id: root

    required property AssetDownloader loader

    anchors.fill: parent

    Rectangle {
        objectName: "contentLoading"
        anchors.fill: parent
        z: 90
        color: Theme.navyDeep
        visible: root.loader.loadingScn.active

        MouseArea { anchors.fill: parent }

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.margin

            Spinner { Layout.alignment: Qt.AlignHCenter }
            BodyText {
                objectName: "levelLoadingProgress"
                label: root.loader.DownloadPercent
                dark: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    PopUp {
        objectName: "levelContentError"
        panel: root.loader.ContentErrorPanel
        title: qsTr("The level could not be opened")
        bodyLabel: root.loader.ContentErrorText
        actions: [
            PrimaryButton {
                objectName: "levelContentBack"
                text: qsTr("Back to the levels")
                onClicked: root.loader.OnClkBackToLevels()
            }
        ]
    }
}
