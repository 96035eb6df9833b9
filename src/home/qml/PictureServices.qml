import QtQuick
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.State
import Keelmark.Home

// The screenshot buttons' component reaches this file's ids: the engine allows it, and qmllint cannot
// check it.
// qmllint disable unqualified

// The player's pictures over every scene: the screenshot buttons, which the header and the levels
// show, and the panels of the pictures (the upload and its prompts, the gallery's picker, the camera,
// the cropper and the notice of a share that nothing took). The panels are named by file and made at
// the first showing of one of them, so that a player who opens none carries none of their types.
Item {
    id: root

    required property Profileupload avatar
    required property ScreenshotBar screenshots
    required property DesktopGallery gallery
    required property DesktopCamera camera
    required property DesktopCropper cropper
    required property NativeScreenshotShareUsingFileProvider share
    // The picker, the camera and the cropper take the whole screen, the shell's header included.
    readonly property bool covering: gallery.pickerPanel.active || camera.cameraPanel.active || cropper.cropPanel.active
    // Where the shell's header shows, the screenshot buttons take the corner it keeps for them, left of
    // its settings; in play, the room the level keeps for them; elsewhere (a review, a briefing) a
    // bottom corner, above the level's bar of aids.
    property real headerHeight: 0
    readonly property real clearOfBars: 190
    // A turned level shows one of its bands along the window's right edge: the buttons stand clear of it.
    property real sideClearance: 0
    // A level in play keeps a room for them, clear of its photo and of its controls: they stand at its
    // right end, or at its foot when it is a column, so that opening them out keeps them in it.
    property rect levelRoom: Qt.rect(0, 0, 0, 0)
    readonly property bool inRoom: headerHeight <= 0 && levelRoom.width > 0
    readonly property bool inColumn: inRoom && levelRoom.height > levelRoom.width

    // The three groups share one place; at most one of them shows. In the header it is left of the
    // settings, and of the home button while that shows.
    property bool homeButtonShown: false
    component Corner: ScreenshotGroup {
        vertical: root.inColumn
        x: root.inColumn ? root.levelRoom.x + (root.levelRoom.width - width) / 2
           : root.inRoom ? root.levelRoom.x + root.levelRoom.width - width
           : root.width - width - (root.headerHeight > 0 ? Theme.margin + (root.homeButtonShown ? 2 : 1) * (Theme.touch + Theme.gap)
                                                         : Theme.gap + root.sideClearance)
        y: root.inColumn ? root.levelRoom.y + root.levelRoom.height - height
           : root.inRoom ? root.levelRoom.y + (root.levelRoom.height - height) / 2
           : root.headerHeight > 0 ? (root.headerHeight - height) / 2 : root.height - height - Theme.gap - root.clearOfBars
        z: 5
        onOpenClicked: root.screenshots.ClickOnScreenShotShowButton()
        onCaptureClicked: root.screenshots.OnClickScreenCaptureButton()
        onCloseClicked: root.screenshots.ClickOnScreenShotHideButton()
    }
    Corner {
        name: "screenshot"
        visible: root.screenshots.ScreenSS.shown
        opener: root.screenshots.ScreenSS.opener
        capture: root.screenshots.ScreenSS.capture
        close: root.screenshots.ScreenSS.close
    }
    Corner {
        name: "landScreenshot"
        visible: root.screenshots.landScreenShot.shown
        opener: root.screenshots.landScreenShot.opener
        capture: root.screenshots.landScreenShot.capture
        close: root.screenshots.landScreenShot.close
    }
    Corner {
        name: "leaderboardScreenshot"
        visible: root.screenshots.leaderboardlandScreenShot.shown
        opener: root.screenshots.leaderboardlandScreenShot.opener
        capture: root.screenshots.leaderboardlandScreenShot.capture
        close: root.screenshots.leaderboardlandScreenShot.close
    }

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
