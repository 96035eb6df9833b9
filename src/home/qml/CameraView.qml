import QtQuick
import QtMultimedia
import Keelmark.Platform
import Keelmark.Ui

// The camera's picture over the whole screen, with Cancel and Take picture under it.
Rectangle {
    id: root

    required property DesktopCamera camera
    // Each of the two buttons under the picture.
    property real pairWidth: 0

    objectName: "cameraView"
    color: "black"
    opacity: root.camera.cameraPanel.opacity

    MouseArea { anchors.fill: parent }
    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit
    }
    Component.onCompleted: if (root.camera.session) root.camera.session.videoOutput = output
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        spacing: Theme.gap
        SecondaryButton { objectName: "cameraCancel"; width: root.pairWidth; dark: true; text: qsTr("Cancel"); onClicked: root.camera.Cancel() }
        PrimaryButton { objectName: "cameraTake"; width: root.pairWidth; text: qsTr("Take picture"); onClicked: root.camera.Capture() }
    }
}
