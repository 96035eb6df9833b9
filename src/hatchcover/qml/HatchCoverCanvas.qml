pragma ComponentBehavior: Bound
import QtQuick
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Voyage
import Keelmark.Hatchcover

// The hatch-cover course on the canvas. A drag or multiple-choice question in a device held sideways
// takes a landscape canvas and its landscape tree; otherwise the canvas stays portrait, and the window
// turns it with the device while the cards turn back to read upright. Each screen is a file of its own.
Item {
    id: root
    objectName: "courseCanvas"

    required property HatchCoverScene scene
    readonly property GameControls gc: scene.gc
    readonly property HatchCoverPanels panels: scene.panels
    readonly property bool landscape: gc.ResolNum === 1 || gc.ResolNum === 2
    // The window keeps this canvas portrait and turns it, except in the landscape layout.
    readonly property bool portraitCanvas: !landscape
    // A tap level's band along a turned window's right edge, which the shell's buttons keep clear of.
    readonly property int windowRightBand: tapLevel.count > 0 ? (tapLevel.itemAt(0) as VoyageView).windowRightBand : 0
    // And the room it keeps for those buttons in play.
    readonly property Placement screenshotRoom: tapLevel.count > 0 ? (tapLevel.itemAt(0) as VoyageView).screenshotRoom : null
    // The landscape tree is laid out at the portrait tree's scale (the canvas's height is its width),
    // and never narrower than its bar: a squarer tablet gets a taller tree, not a clipped one.
    readonly property real landsScale: landscape ? Math.min(Math.sqrt(Math.max(1, width) / 886), Math.max(1, width) / 1920) : 1

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.navy }
            GradientStop { position: 1.0; color: Theme.navyDeep }
        }
    }

    // The play screens, twice: each tree shows only in its own orientation.
    Item {
        id: portraitTree
        objectName: "PortraitModePanels"
        anchors.fill: parent
        visible: root.scene.revealed && !root.landscape && !root.scene.voyage
        DragQuestion {
            gc: root.gc
            y: portraitBars.topHeight
            width: parent.width
            height: parent.height - portraitBars.topHeight - portraitBars.bottomHeight
        }
        McqQuestionView {
            mcq: root.gc.mcq
            y: portraitBars.topHeight
            width: parent.width
            height: parent.height - portraitBars.topHeight - portraitBars.bottomHeight
        }
        CourseBars { id: portraitBars; anchors.fill: parent; scene: root.scene }
    }
    Item {
        id: landsTree
        objectName: "LandsModePanels"
        width: root.width / root.landsScale
        height: root.height / root.landsScale
        scale: root.landsScale
        transformOrigin: Item.TopLeft
        visible: root.scene.revealed && root.landscape && !root.scene.voyage
        DragQuestion {
            gc: root.gc
            landscape: true
            y: landsBars.topHeight
            width: parent.width
            height: parent.height - landsBars.topHeight
        }
        McqQuestionView {
            mcq: root.gc.mcq
            landscape: true
            y: landsBars.topHeight
            width: parent.width
            height: parent.height - landsBars.topHeight
        }
        CourseBars { id: landsBars; anchors.fill: parent; scene: root.scene; landscape: true }
        ScreenshotGroup {
            name: "courseScreenshot"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            visible: root.gc.landScreenShot.shown
            opener: root.gc.landScreenShot.opener
            capture: root.gc.landScreenShot.capture
            close: root.gc.landScreenShot.close
            onOpenClicked: root.gc.ClickOnScreenShotShowButton()
            onCaptureClicked: root.gc.OnClickScreenCaptureButton()
            onCloseClicked: root.gc.ClickOnScreenShotHideButton()
        }
    }

    // A tap level is the voyage's own screen; its end shows on the course's result cards.
    Repeater {
        id: tapLevel
        model: root.scene.voyage ? [root.scene.voyage] : []
        delegate: VoyageView {
            required property LevelScene modelData
            objectName: "courseVoyage"
            anchors.fill: parent
            z: 50
            scene: modelData
            onInfoClicked: root.panels.ShowInstructionPanel()
        }
    }

    // The cards before, around and after play: upright whichever way the device is held, at the
    // scale of the tree shown, and in a box tall enough for the tallest card, so that a phone held
    // sideways shows them whole, a little smaller.
    Item {
        id: cards
        readonly property bool turned: root.scene.turn !== 0
        readonly property real across: (turned ? root.height : root.width) / root.landsScale
        readonly property real tall: (turned ? root.width : root.height) / root.landsScale
        readonly property real fit: Math.min(1, tall / Math.max(1240, result.needed + 2 * Theme.gap))
        anchors.centerIn: parent
        width: across / fit
        height: tall / fit
        scale: root.landsScale * fit
        rotation: root.scene.turn
        z: 100
        // The voyage's review of a tap level opens from the result card, which waits beneath it.
        visible: !root.scene.voyage || !root.scene.voyage.controller.reviewScreen.ReviewCanvas.active

        CoursePanels {
            anchors.fill: parent
            gc: root.gc
            skipSwipe: root.scene.skipSwipe
            viewTurn: root.scene.voyage ? root.scene.turn : 0
        }
        GoalPanel {
            anchors.fill: parent
            panels: root.panels
        }
        CourseIntro {
            anchors.fill: parent
            panels: root.panels
        }
        CourseResult {
            id: result
            anchors.fill: parent
            gc: root.gc
        }
    }

    // The review of wrong answers, over the level's result, at the scale of the tree shown.
    McqReviewView {
        width: root.width / root.landsScale
        height: root.height / root.landsScale
        scale: root.landsScale
        transformOrigin: Item.TopLeft
        z: 150
        review: root.gc.review
        landscape: root.landscape
    }
}
