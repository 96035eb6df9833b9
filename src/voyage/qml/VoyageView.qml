pragma ComponentBehavior: Bound

import QtQuick
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Voyage

// A voyage on a portrait canvas 1920 high: the briefing, the photo with its markers, the timer and
// the play buttons, and every panel of a question and of the level's end. The window turns this
// canvas with the device; the play items turn back so that the player reads them upright. A scene of
// its own on Volumes 1 and 2, and the tap levels of the hatch-cover course.
Item {
    id: root

    required property LevelScene scene
    readonly property GameController gc: scene.controller
    readonly property TargetObjectsController toc: scene.questions
    readonly property TimerController timer: scene.timer
    readonly property FreezTimerController freezer: scene.freezer
    readonly property Hints hints: gc.hints
    readonly property VoyageResult result: gc.result
    // Turn of the play items against the canvas, so that they stand upright for the player.
    readonly property real itemTurn: gc.landscapemode === 1 ? 90 : gc.landscapemode === 2 ? -90 : 0
    // The bands above and below the photo's panel in the normal views: the touch panel's own on the
    // course's tap levels, whose frame is its own.
    readonly property real upperBand: toc.course ? toc.UiTouch.y : 420
    readonly property real playBar: toc.course && !toc.IsFullscrn ? 1920 - toc.UiTouch.y - toc.UiTouch.height : 190
    // The course's instructions button, which the course answers.
    signal infoClicked()
    // The band that a window turned with the device shows along its right edge: the play bar when
    // held to the left, the upper band when held to the right; none over the review, which hides them.
    // The shell keeps its buttons clear of it.
    readonly property int windowRightBand: gc.reviewScreen.ReviewCanvas.active ? 0
                                           : scene.turn === 90 ? playBar : scene.turn === -90 ? upperBand : 0
    // Where the shell's screenshot buttons stand in play, clear of the photo and of the play items, and
    // of the cards while one shows; none over the review, nor while the items have yet to follow a turn
    // of the device.
    readonly property Placement screenshotRoom: {
        const room = panels.carding ? toc.screenshotRoomBesideCards : toc.screenshotRoom
        return !gc.reviewScreen.ReviewCanvas.active && itemTurn === scene.turn && room.visible ? room : null
    }

    onWidthChanged: if (scene) scene.SetCanvasWidth(width)
    Component.onCompleted: scene.SetCanvasWidth(width)

    // The background: from the head of the canvas down, or, in the course's turned frame, lit behind
    // the photo and darker towards the side bands.
    Rectangle {
        id: gameBg
        objectName: "gameBg"
        anchors.fill: parent
        property Gradient portraitBg: Gradient {
            GradientStop { position: 0.0; color: Theme.navy }
            GradientStop { position: 1.0; color: Theme.navyDeep }
        }
        property Gradient landscapeBg: Gradient {
            GradientStop { position: 0.0; color: Theme.navyDeep }
            GradientStop { position: 0.5; color: Theme.navyLight }
            GradientStop { position: 1.0; color: Theme.navyDeep }
        }
        gradient: root.toc.gameBgImg.source === "landscapeBg" ? gameBg.landscapeBg : gameBg.portraitBg
    }

    // The photo, under the touch panel that reads the taps in canvas units.
    Item {
        id: play
        anchors.fill: parent
        visible: !root.gc.FreezePanel.active && !root.scene.loadingScn.active

        Photo {
            id: photo
            objectName: "photo"
            anchors.fill: parent
            view: root.toc.photo
        }

        // Two fingers zoom about their middle; one finger drags the zoomed photo; a tap is judged.
        PinchArea {
            id: pinchArea
            objectName: "touchPanel"
            x: root.toc.UiTouch.x
            y: root.toc.UiTouch.y
            width: root.toc.UiTouch.width
            height: root.toc.UiTouch.height

            property point lastA
            property point lastB

            function canvasPoint(p) { return mapToItem(root, p.x, p.y) }

            onPinchStarted: function(pinch) {
                lastA = canvasPoint(pinch.point1)
                lastB = canvasPoint(pinch.point2)
            }
            onPinchUpdated: function(pinch) {
                const a = canvasPoint(pinch.point1), b = canvasPoint(pinch.point2)
                root.scene.touch.PinchStep(a.x, a.y, b.x, b.y, lastA.x, lastA.y, lastB.x, lastB.y)
                lastA = a
                lastB = b
            }
            onPinchFinished: root.scene.touch.PinchEnd()

            MouseArea {
                anchors.fill: parent
                // The mouse is followed, for the zoom keys to zoom about it.
                hoverEnabled: true
                // A press that moves further than this is a drag, not a tap.
                readonly property real slop: 24
                property point pressed
                property point last
                property bool dragging: false

                onPressed: function(mouse) {
                    pressed = mapToItem(root, mouse.x, mouse.y)
                    last = pressed
                    dragging = false
                }
                onPositionChanged: function(mouse) {
                    const p = mapToItem(root, mouse.x, mouse.y)
                    root.scene.touch.Hover(p.x, p.y)
                    if (mouse.buttons === Qt.NoButton) return
                    if (!dragging && Math.hypot(p.x - pressed.x, p.y - pressed.y) > slop) {
                        dragging = true
                        root.scene.touch.DragBegin()
                    }
                    if (dragging)
                        root.scene.touch.DragStep(p.x, p.y, last.x, last.y)
                    last = p
                }
                onReleased: function(mouse) {
                    if (dragging) {
                        root.scene.touch.DragEnd()
                        dragging = false
                        return
                    }
                    const p = mapToItem(root, mouse.x, mouse.y)
                    root.scene.touch.Click(p.x, p.y)
                }
                onWheel: function(wheel) {
                    const p = mapToItem(root, wheel.x, wheel.y)
                    root.scene.touch.Wheel(p.x, p.y, wheel.angleDelta.y > 0 ? 1 : wheel.angleDelta.y < 0 ? -1 : 0)
                }
            }
        }
    }

    // The picture's number, for those who check the content: over the photo, clear of the bars.
    Rectangle {
        objectName: "questionNumber"
        visible: root.toc.QuesimgNum.visible && play.visible
        x: Theme.margin
        y: pinchArea.y + Theme.gap
        width: number.implicitWidth + 2 * Theme.gap
        height: 72
        radius: height / 2
        rotation: root.itemTurn
        color: "#CC021C39"
        border.width: 2
        border.color: Theme.amber
        Text {
            id: number
            anchors.centerIn: parent
            text: qsTr("No. %1").arg(root.toc.QuesimgNum.text)
            textFormat: Text.PlainText
            color: Theme.amber
            font.family: Theme.font
            font.pixelSize: Theme.textSmall
            font.weight: Font.Bold
        }
    }

    // The course's tap levels enlarge the question picture.
    Placed {
        place: root.toc.zoomItem
        visible: place.visible && play.visible
        IconButton {
            objectName: "zoomButton"
            anchors.fill: parent
            dark: true
            fill: "#CC021C39"
            iconName: "zoom_in"
            onClicked: root.toc.ZoomIn(root.toc.photo.source)
        }
    }

    // The bands around the photo in the normal views: the header with the readings above, the play
    // bar below. Each play item stands where the question sequence places it for the view.
    Rectangle {
        id: top
        width: parent.width
        height: root.upperBand
        visible: !root.toc.IsFullscrn && !root.toc.leftBg.visible
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.navyDeep }
            GradientStop { position: 1.0; color: Theme.navy }
        }
    }

    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.playBar
        visible: !root.toc.rightBg.visible
        color: "#CC021C39"
    }

    // The course's turned frame: the bands on either side of the photo, and the top band over it.
    component FramePiece: Rectangle {
        required property Placement place
        x: place.x
        y: place.y
        width: place.width
        height: place.height
        visible: place.visible
        color: "#E6021C39"
        border.width: 2
        border.color: Theme.navyLine
    }
    FramePiece { objectName: "leftBg"; place: root.toc.leftBg }
    FramePiece { objectName: "rightBg"; place: root.toc.rightBg }
    FramePiece { objectName: "topBg"; place: root.toc.topBg; color: Theme.navyDeep }
    FramePiece { objectName: "topRightbg"; place: root.toc.topRightbg; color: Theme.navyDeep }

    Placed {
        place: root.toc.backItem
        IconButton {
            objectName: "levelBack"
            anchors.fill: parent
            dark: true
            iconName: Theme.iconBack
            onClicked: root.scene.Leave()
        }
    }

    Placed {
        place: root.toc.titleItem
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            Text {
                objectName: "levelVolume"
                width: parent.width
                visible: text.length > 0
                horizontalAlignment: Text.AlignHCenter
                // The number is on the briefing; a long volume name shrinks rather than being cut.
                text: root.gc.VolumeName.text
                textFormat: Text.PlainText
                height: Theme.textSmall * 1.4
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 18
                color: Theme.sky
                font.family: Theme.font
                font.pixelSize: Theme.textSmall
                font.weight: Font.Bold
            }
            Text {
                objectName: "levelName"
                width: parent.width
                // A long name wraps and shrinks to its room; it is never cut.
                height: root.itemTurn !== 0 ? 150 : (root.gc.VolumeName.text.length > 0 ? 60 : 120)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: root.gc.LevelName.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 22
                color: Theme.white
                font.family: Theme.font
                font.pixelSize: Theme.textBody
                font.weight: Font.Bold
            }
        }
    }

    Placed {
        place: root.toc.rectofsetting
        IconButton {
            objectName: "levelSettings"
            anchors.fill: parent
            dark: true
            iconName: "settings"
            onClicked: root.scene.OnlevelSettingClk()
        }
    }

    Placed {
        place: root.toc.rectofLead
        IconButton {
            objectName: "levelLeaderboard"
            anchors.fill: parent
            dark: true
            iconName: "leaderboard"
            onClicked: root.scene.OnlevelLeaderBoardClk()
        }
    }

    Placed {
        place: root.toc.MusicToggle
        IconButton {
            objectName: "MusicToggle"
            anchors.fill: parent
            dark: true
            fill: Theme.navyLight
            iconName: root.gc.BackOfMusic.source === "music_off" ? "music_off" : "music_note"
            onClicked: root.gc.OnClickGamplayMusic()
        }
    }

    Placed {
        place: root.toc.rectofquecount
        ReadingTile { objectName: "questionCount"; anchors.fill: parent; icon: "photo_library"; text: root.toc.textQuestionDone.text }
    }
    Placed {
        place: root.toc.rectofdefectitem
        ReadingTile { objectName: "defectsLeft"; anchors.fill: parent; icon: "search"; text: root.toc.QuesDefectText.text }
    }
    Placed {
        place: root.toc.rectofcreditcount
        ReadingTile { objectName: "credits"; anchors.fill: parent; icon: "stars"; text: root.gc.CreditText.text.replace("Credits: ", "") || "0" }
    }
    // Turned, the course's credits stand in a box of their own on the readings' side.
    Placed {
        place: root.toc.LevCredits
        ReadingTile { objectName: "LevCredits"; anchors.fill: parent; icon: "stars"; text: root.gc.CreditText.text.replace("Credits: ", "") || "0" }
    }
    Placed {
        place: root.toc.LevRightCredits
        ReadingTile { objectName: "LevRightCredits"; anchors.fill: parent; icon: "stars"; text: root.gc.CreditText.text.replace("Credits: ", "") || "0" }
    }

    // The clock drains as a ring, drawn straight from its fill: no easing, so it drains smoothly.
    Placed {
        id: clockItem
        place: root.toc.QuestionTimer
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#CC021C39"
        }
        ProgressRing {
            objectName: "timerRing"
            anchors.fill: parent
            size: parent.width
            value: root.timer.imageProgress.fill
            color: root.timer.imageProgress.fill < 0.34 ? Theme.red
                 : root.timer.imageProgress.fill < 0.6 ? Theme.amber : Theme.green
            trackColor: Theme.navyLine
            text: root.timer.textTime.text
            textColor: root.timer.imageProgress.fill < 0.34 ? Theme.wrongOnDark : Theme.white
        }
    }

    // The course's draining bar: in its band in the normal views, and on its backing in full screen.
    // Drawn straight from the timer's fill, as the ring is, so that it drains smoothly.
    component DrainBar: Rectangle {
        readonly property real fill: Math.max(0, Math.min(1, root.timer.imageProgress.fill))
        radius: height / 2
        color: Theme.navyLine
        Rectangle {
            height: parent.height
            width: parent.fill > 0 ? Math.max(height, parent.width * parent.fill) : 0
            radius: height / 2
            color: parent.fill < 0.34 ? Theme.red : parent.fill < 0.6 ? Theme.amber : Theme.green
        }
    }
    Placed {
        place: root.toc.CommonTimer
        DrainBar { objectName: "CommonTimer"; anchors.centerIn: parent; width: parent.width; height: 28 }
    }
    Placed {
        place: root.toc.timerTextBg
        Rectangle {
            objectName: "timerTextBg"
            anchors.fill: parent
            radius: height / 2
            color: "#CC021C39"
            border.width: 2
            border.color: Theme.navyLine
        }
    }
    Placed {
        place: root.toc.fullScrnTimer
        DrainBar { objectName: "fullScrnTimer"; anchors.fill: parent }
    }

    Placed {
        id: hintItem
        place: root.toc.rectofhint
        PlayDisc {
            objectName: "hintButton"
            anchors.fill: parent
            glyph: "lightbulb"
            count: root.hints.HintCount.text.replace("Hints: ", "")
            onClicked: root.hints.ShowHintPanel()
        }
    }
    Placed {
        id: freezeItem
        place: root.toc.freezeItem
        PlayDisc {
            objectName: "freezeButton"
            anchors.fill: parent
            glyph: "ac_unit"
            count: root.freezer.FreezeCount.text
            enabled: root.freezer.FreezBtn.interactable
            onClicked: root.gc.ShowFreezePanel()
        }
    }

    // As the countdown nears its end the clock, the hint and the freeze button swell twice.
    component Pulse: SequentialAnimation {
        id: pulse
        property Item item: null
        loops: 2
        NumberAnimation { target: pulse.item; property: "scale"; to: 1.2; duration: 150; easing.type: Easing.OutQuad }
        NumberAnimation { target: pulse.item; property: "scale"; to: 1; duration: 250; easing.type: Easing.InOutQuad }
    }
    Pulse { id: clockPulse; item: clockItem }
    Pulse { id: hintPulse; item: hintItem }
    Pulse { id: freezePulse; item: freezeItem }
    Item {
        readonly property int warnings: root.timer.warnings
        onWarningsChanged: {
            clockPulse.restart()
            hintPulse.restart()
            freezePulse.restart()
        }
    }

    // Attempts left: three pips that empty with each miss.
    Placed {
        place: root.toc.rectofattempt
        Row {
            objectName: "attempts"
            anchors.centerIn: parent
            spacing: 12
            Repeater {
                model: 3
                delegate: Rectangle {
                    required property int index
                    width: 32; height: 32; radius: 16
                    color: index < Math.round(root.gc.AttemptIcon.fill * 3) ? Theme.amber : "transparent"
                    border.width: 5
                    border.color: Theme.amber
                    Behavior on color { ColorAnimation { duration: Theme.fade } }
                }
            }
        }
    }

    Placed {
        place: root.toc.rectoffullscrn
        PlayDisc {
            objectName: "fullScreenButton"
            anchors.fill: parent
            glyph: root.toc.FullScrn.source === "FullScrnOut" ? "fullscreen_exit"
                 : root.toc.FullScrn.source === "fullScrHatchCover" ? "open_in_full" : "fullscreen"
            onClicked: root.toc.FullScreen()
        }
    }
    // What the course's question type asks of the player, with its voice.
    Placed {
        place: root.toc.infobtn
        PlayDisc {
            objectName: "infobtn"
            anchors.fill: parent
            glyph: "info"
            onClicked: root.infoClicked()
        }
    }
    Placed {
        place: root.toc.rectofskip
        PlayDisc {
            objectName: "skipButton"
            anchors.fill: parent
            glyph: "skip_next"
            button: root.gc.ButtonSkip
            onClicked: root.gc.ShowSkipPanel()
        }
    }

    // The freeze hides the photo, so that a pause cannot be used to search.
    Rectangle {
        objectName: "freezePanel"
        anchors.fill: parent
        visible: root.gc.FreezePanel.active
        opacity: root.gc.FreezePanel.opacity
        z: 90
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.navyLight }
            GradientStop { position: 1.0; color: Theme.navyDeep }
        }
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            spacing: Theme.gap
            rotation: root.itemTurn
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "ac_unit"
                font.family: Theme.icons
                font.pixelSize: 220
                color: Theme.sky
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Time is frozen")
                color: Theme.white
                font.family: Theme.font
                font.pixelSize: Theme.textTitle
                font.weight: Font.Bold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("%1 seconds left · %2 pauses left").arg(root.freezer.textTime.text).arg(root.freezer.FreezeCount.text)
                color: Theme.skyPale
                font.family: Theme.font
                font.pixelSize: Theme.textBody
            }
            PrimaryButton {
                objectName: "freezeClose"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                text: qsTr("Resume")
                onClicked: root.gc.HideFreezePanel()
            }
        }
    }

    VoyagePanels {
        id: panels
        anchors.fill: parent
        z: 100
        scene: root.scene
        turn: root.itemTurn
    }

    // Until the level is in place the play area waits behind this.
    Rectangle {
        objectName: "levelLoading"
        anchors.fill: parent
        visible: root.scene.loadingScn.active
        opacity: root.scene.loadingScn.opacity
        z: 300
        color: Theme.navyDeep
        Column {
            anchors.centerIn: parent
            spacing: Theme.gap
            Spinner { anchors.horizontalCenter: parent.horizontalCenter; visible: root.scene.LoadingError.text.length === 0 }
            BodyText {
                anchors.horizontalCenter: parent.horizontalCenter
                dark: true
                text: root.scene.LoadingError.text
            }
        }
    }
}
