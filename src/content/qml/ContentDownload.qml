import QtQuick
import QtQuick.Layouts
import Keelmark.Ui
import Keelmark.Content

// The content check's screens over the level map: the download confirmation, the loading screen with
// its progress, the no-internet panel and the error panel.
Item {
    id: root

    required property Volume2aseetdownload check

    anchors.fill: parent

    // The download's loading screen: the volume's name, a spinner and the progress.
    Rectangle {
        objectName: "contentLoading"
        anchors.fill: parent
        z: 90
        color: Theme.navyDeep
        visible: root.check.loadingScn.active
        opacity: root.check.loadingScn.opacity

        // It takes every touch, so the level map underneath can't be tapped twice.
        MouseArea { anchors.fill: parent }

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.margin

            Heading {
                label: root.check.LedingScnText
                dark: true
                horizontalAlignment: Text.AlignHCenter
            }
            Spinner { Layout.alignment: Qt.AlignHCenter }
            ProgressBar { picture: root.check.DownloadBar }
            BodyText {
                objectName: "contentProgress"
                label: root.check.DownloadPercent
                dark: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    PopUp {
        objectName: "confirmDownload"
        panel: root.check.ConfirmDwnld
        title: qsTr("Download the level")
        bodyLabel: root.check.conformDownloadText
        actions: [
            SecondaryButton {
                objectName: "declineDownload"
                text: qsTr("Not now")
                onClicked: root.check.OnClkDeclineDownload()
            },
            PrimaryButton {
                objectName: "confirmDownloadButton"
                text: qsTr("Download")
                onClicked: root.check.OnClkConfirmDownloadAssetV2()
            }
        ]
    }

    PopUp {
        objectName: "contentNoInternet"
        panel: root.check.Nonetpanel
        title: qsTr("No internet")
        body: qsTr("The level has to be downloaded once. Connect to the internet and try again.")
        actions: [
            SecondaryButton {
                objectName: "contentNoInternetClose"
                text: qsTr("Close")
                onClicked: root.check.HideV2nonetpanel()
            },
            PrimaryButton {
                objectName: "contentNoInternetRetry"
                text: qsTr("Try again")
                onClicked: {
                    root.check.HideV2nonetpanel()
                    root.check.onclkvolumefordownloadcheck()
                }
            }
        ]
    }

    PopUp {
        objectName: "contentError"
        panel: root.check.ErrorPanel
        title: qsTr("The level could not be loaded")
        bodyLabel: root.check.ErrorText
        actions: [
            PrimaryButton {
                objectName: "contentErrorClose"
                text: qsTr("Back to the levels")
                onClicked: root.check.HideErrorPanel()
            }
        ]
    }
}
