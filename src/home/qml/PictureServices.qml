import QtQuick
import Keelmark.Platform
import Keelmark.State
import Keelmark.Home

// The panels of the player's pictures over every scene: the upload and its prompts, the gallery's
// picker, the camera, the cropper and the notice of a share that nothing took. They are named by file
// and made at the first showing of one of them, so that a player who opens none carries none of their
// types.
Item {
    id: root

    required property Profileupload avatar
    required property DesktopGallery gallery
    required property DesktopCamera camera
    required property DesktopCropper cropper
    required property NativeScreenshotShareUsingFileProvider share
    // The picker, the camera and the cropper take the whole screen, the shell's header included.
    readonly property bool covering: gallery.pickerPanel.active || camera.cameraPanel.active || cropper.cropPanel.active

    Loader {
        anchors.fill: parent
        active: opened.opened
        Component.onCompleted: setSource("PicturePanels.qml", { avatar: root.avatar, gallery: root.gallery, camera: root.camera,
                                                                cropper: root.cropper, share: root.share })
        PanelsOpened {
            id: opened
            topics: [root.avatar, root.gallery, root.camera, root.cropper, root.share]
        }
    }
}
