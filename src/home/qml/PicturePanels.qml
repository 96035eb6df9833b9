import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.State
import Keelmark.Home

// The components that this file's loaders make reach its ids: the engine allows it, qmllint cannot
// check it, and in Qt 6.4 a loader cannot make a bound component.
// qmllint disable unqualified

// The panels of the player's pictures: the upload panel and its confirmation, the prompt that
// suggests a picture, the gallery's picker, the camera and the cropper, and the notice of a share that
// nothing took. Each is made when first shown.
Item {
    id: root

    required property Profileupload avatar
    required property DesktopGallery gallery
    required property DesktopCamera camera
    required property DesktopCropper cropper
    required property NativeScreenshotShareUsingFileProvider share
    // The largest side a picked picture is read at.
    readonly property int pickSize: 1024
    // Each of the two buttons under the cropper and the camera.
    readonly property real pairWidth: (width - 2 * Theme.margin - Theme.gap) / 2

    Loader {
        anchors.fill: parent
        active: root.avatar.SuggestedPicPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "suggestPicture"
                panel: root.avatar.SuggestedPicPanel
                title: qsTr("Add a profile picture")
                body: qsTr("Your shipmates will see it beside your name on the leaderboard.")
                actions: [
                    SecondaryButton { objectName: "suggestPictureLater"; text: qsTr("Later"); onClicked: root.avatar.HideSuggestedUploadpnael() },
                    PrimaryButton {
                        objectName: "suggestPictureAdd"
                        text: qsTr("Add picture")
                        onClicked: { root.avatar.HideSuggestedUploadpnael(); root.avatar.ShowUploadImgPanel() }
                    }
                ]
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.avatar.uploadImgPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "uploadPanel"
                panel: root.avatar.uploadImgPanel
                title: qsTr("Profile picture")
                body: qsTr("Pick a picture from your gallery or take one with the camera.")
                BodyText {
                    objectName: "uploadError"
                    Layout.fillWidth: true
                    visible: root.avatar.errorMsg.visible
                    label: root.avatar.errorMsg
                    color: Theme.red
                }
                PrimaryButton { objectName: "uploadGallery"; Layout.fillWidth: true; text: qsTr("Gallery"); onClicked: root.avatar.PickImage(root.pickSize) }
                SecondaryButton { objectName: "uploadCamera"; Layout.fillWidth: true; text: qsTr("Camera"); onClicked: root.avatar.TakePicture(root.pickSize) }
                actions: SecondaryButton { objectName: "uploadClose"; text: qsTr("Close"); onClicked: root.avatar.OnClickUploadImgPanel() }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.avatar.uploadConfirmPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "uploadConfirm"
                panel: root.avatar.uploadConfirmPanel
                title: qsTr("Use this picture?")
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 440
                    radius: Theme.radiusSmall
                    color: Theme.skyPale
                    Image {
                        objectName: "uploadPreview"
                        anchors.centerIn: parent
                        width: root.avatar.PickImgSize.width
                        height: root.avatar.PickImgSize.height
                        source: root.avatar.PickImgObject.source
                        fillMode: Image.Stretch
                        cache: false
                    }
                }
                actions: [
                    SecondaryButton { objectName: "uploadConfirmCancel"; text: qsTr("Cancel"); onClicked: root.avatar.OnClickUploadConfirmPanel() },
                    PrimaryButton { objectName: "uploadConfirmSend"; text: qsTr("Upload"); onClicked: root.avatar.startUplaod() }
                ]
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.avatar.NoAccessCameraPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "noCamera"
                panel: root.avatar.NoAccessCameraPanel
                mark: "wrong"
                title: qsTr("No camera")
                body: qsTr("Keelmark cannot use a camera on this device. Pick a picture from the gallery instead.")
                actions: PrimaryButton { objectName: "noCameraOk"; text: qsTr("OK"); onClicked: root.avatar.OpenIosCameraSettings() }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.share.shareNotice.active
        sourceComponent: Component {
            PopUp {
                objectName: "shareNotice"
                panel: root.share.shareNotice
                title: qsTr("Share")
                bodyLabel: root.share.shareNoticeText
                actions: PrimaryButton { objectName: "shareNoticeOk"; text: qsTr("OK"); onClicked: root.share.HideShareNotice() }
            }
        }
    }

    // The gallery: the pictures of the folder, newest first, and the desktop's dialog for others. It and
    // the camera are named by file, so that the dialogs' and the camera's modules load with them.
    Loader {
        anchors.fill: parent
        active: root.gallery.pickerPanel.active
        Component.onCompleted: setSource("GalleryPicker.qml", { gallery: root.gallery })
    }

    // The cropper: the picture under a frame the player drags, with a corner that resizes it.
    Loader {
        anchors.fill: parent
        active: root.cropper.cropPanel.active
        sourceComponent: Component {
            Rectangle {
                id: crop
                objectName: "cropper"
                color: Theme.navyDeep
                opacity: root.cropper.cropPanel.opacity
                MouseArea { anchors.fill: parent }
                readonly property real fit: Math.min((width - 2 * Theme.margin) / Math.max(1, root.cropper.size.width),
                                                     (height - 2 * Theme.header - 2 * Theme.margin) / Math.max(1, root.cropper.size.height))
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.margin
                    text: qsTr("Drag the frame, or its corner to resize it")
                    color: Theme.paper
                    font.family: Theme.font
                    font.pixelSize: Theme.textSmall
                }
                Image {
                    id: picture
                    anchors.centerIn: parent
                    width: root.cropper.size.width * crop.fit
                    height: root.cropper.size.height * crop.fit
                    source: root.cropper.picture.source
                    cache: false
                    Rectangle {
                        id: frame
                        objectName: "cropFrame"
                        x: root.cropper.frame.x * crop.fit
                        y: root.cropper.frame.y * crop.fit
                        width: root.cropper.frame.width * crop.fit
                        height: root.cropper.frame.height * crop.fit
                        color: "transparent"
                        border.color: Theme.amber
                        border.width: Theme.focusBorder
                        MouseArea {
                            property point last
                            anchors.fill: parent
                            onPressed: function(mouse) { last = mapToItem(crop, mouse.x, mouse.y) }
                            onPositionChanged: function(mouse) {
                                const now = mapToItem(crop, mouse.x, mouse.y)
                                root.cropper.MoveFrame((now.x - last.x) / crop.fit, (now.y - last.y) / crop.fit)
                                last = now
                            }
                        }
                        Rectangle {
                            objectName: "cropCorner"
                            width: Theme.touch
                            height: Theme.touch
                            radius: width / 2
                            x: parent.width - width / 2
                            y: parent.height - height / 2
                            color: Theme.amber
                            Text { anchors.centerIn: parent; text: "open_in_full"; font.family: Theme.icons; font.pixelSize: Theme.iconSmall; color: Theme.navyDeep }
                            MouseArea {
                                property point last
                                anchors.fill: parent
                                onPressed: function(mouse) { last = mapToItem(crop, mouse.x, mouse.y) }
                                onPositionChanged: function(mouse) {
                                    const now = mapToItem(crop, mouse.x, mouse.y)
                                    root.cropper.ResizeFrame((now.x - last.x) / crop.fit, (now.y - last.y) / crop.fit)
                                    last = now
                                }
                            }
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.margin
                    spacing: Theme.gap
                    SecondaryButton { objectName: "cropCancel"; width: root.pairWidth; dark: true; text: qsTr("Cancel"); onClicked: root.cropper.Cancel() }
                    PrimaryButton { objectName: "cropDone"; width: root.pairWidth; text: qsTr("Use this part"); onClicked: root.cropper.Done() }
                }
            }
        }
    }

    Loader {
        id: cameraView
        anchors.fill: parent
        active: root.camera.cameraPanel.active
        Component.onCompleted: setSource("CameraView.qml", { camera: root.camera })
        Binding {
            target: cameraView.item
            property: "pairWidth"
            value: root.pairWidth
            when: cameraView.item !== null
        }
    }
}
