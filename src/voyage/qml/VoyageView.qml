import QtQuick
import QtQuick.Layouts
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

    onWidthChanged: if (scene) scene.SetCanvasWidth(width)
    Component.onCompleted: scene.SetCanvasWidth(width)

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.navy }
            GradientStop { position: 1.0; color: Theme.navyDeep }
        }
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
            anchors.fill: parent
            anchors.topMargin: top.visible ? top.height + questionBar.height : 0
            anchors.bottomMargin: bottomBar.height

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

    // The level's name and the way out.
    Rectangle {
        id: top
        width: parent.width
        height: 190
        color: Theme.navyDeep
        visible: !root.toc.IsFullscrn
        IconButton {
            objectName: "levelBack"
            anchors.left: parent.left
            anchors.leftMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            dark: true
            rotation: root.itemTurn
            iconName: Theme.iconBack
            onClicked: root.scene.Leave()
        }
        Column {
            anchors.centerIn: parent
            width: root.itemTurn !== 0 ? parent.height : parent.width - 2 * (2 * Theme.touch + Theme.gap)
            rotation: root.itemTurn
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Voyage %1").arg(root.gc.textLevelNumber.text)
                color: Theme.sky
                font.family: Theme.font
                font.pixelSize: Theme.textSmall
                font.weight: Font.Bold
            }
            Text {
                objectName: "levelName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.gc.LevelName.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.white
                font.family: Theme.font
                font.pixelSize: Theme.textBody
                font.weight: Font.Bold
            }
        }
        IconButton {
            objectName: "MusicToggle"
            anchors.right: settingsButton.left
            anchors.verticalCenter: parent.verticalCenter
            dark: true
            rotation: root.itemTurn
            iconName: root.gc.BackOfMusic.source === "music_off" ? "music_off" : "music_note"
            onClicked: root.gc.OnClickGamplayMusic()
        }
        IconButton {
            id: settingsButton
            objectName: "levelSettings"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            dark: true
            rotation: root.itemTurn
            iconName: "settings"
            onClicked: root.scene.OpenSettings()
        }
    }

    // Question count, the draining clock, defects left and credits.
    Rectangle {
        id: questionBar
        y: top.visible ? top.height : 0
        width: parent.width
        height: root.itemTurn !== 0 ? 330 : 230
        // In full screen the photo runs under it, so it takes a veil of its own.
        color: top.visible ? "transparent" : "#99021C39"

        RowLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.margin
            y: 24
            height: root.itemTurn !== 0 ? 200 : 96
            spacing: Theme.gap
            Chip { objectName: "questionCount"; icon: "photo_library"; text: root.toc.textQuestionDone.text; turn: root.itemTurn }
            Chip { objectName: "defectsLeft"; icon: "search"; text: root.toc.QuesDefectText.text; turn: root.itemTurn }
            Item { Layout.fillWidth: true }
            Chip { objectName: "credits"; icon: "stars"; text: root.gc.CreditText.text.replace("Credits: ", "") || "0"; turn: root.itemTurn }
        }

        Item {
            id: clock
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.margin
            y: root.itemTurn !== 0 ? 250 : 150
            height: 56
            Text {
                id: seconds
                objectName: "timerText"
                anchors.verticalCenter: parent.verticalCenter
                width: 90
                text: root.timer.textTime.text
                color: root.timer.imageProgress.fill < 0.34 ? Theme.wrongOnDark : Theme.white
                font.family: Theme.font
                font.pixelSize: Theme.textLarge
                font.weight: Font.Bold
                rotation: root.itemTurn
            }
            // Drawn straight from the clock's fill each frame: no easing, so it drains smoothly.
            Rectangle {
                objectName: "timerBar"
                anchors.left: seconds.right
                anchors.leftMargin: Theme.gapSmall
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 28
                radius: height / 2
                color: Theme.navyLine
                Rectangle {
                    height: parent.height
                    radius: height / 2
                    width: Math.max(height, parent.width * Math.max(0, Math.min(1, root.timer.imageProgress.fill)))
                    visible: root.timer.imageProgress.fill > 0
                    color: root.timer.imageProgress.fill < 0.34 ? Theme.red
                         : root.timer.imageProgress.fill < 0.6 ? Theme.amber : Theme.green
                }
            }
        }
    }

    // The lifelines and the way past a question.
    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: 190
        color: "#CC021C39"
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: Theme.gap
            PlayButton {
                objectName: "hintButton"
                glyph: "lightbulb"
                caption: root.hints.HintCount.text.replace("Hints: ", "")
                turn: root.itemTurn
                onClicked: root.hints.ShowHintPanel()
            }
            PlayButton {
                objectName: "freezeButton"
                glyph: "ac_unit"
                caption: root.freezer.FreezeCount.text
                enabled: root.freezer.FreezBtn.interactable
                turn: root.itemTurn
                onClicked: root.gc.ShowFreezePanel()
            }
            Item { Layout.fillWidth: true; Layout.fillHeight: true
                // Attempts left: three pips that empty with each miss.
                Row {
                    objectName: "attempts"
                    anchors.centerIn: parent
                    spacing: 18
                    rotation: root.itemTurn
                    Repeater {
                        model: 3
                        delegate: Rectangle {
                            required property int index
                            width: 44; height: 44; radius: 22
                            color: index < Math.round(root.gc.AttemptIcon.fill * 3) ? Theme.amber : "transparent"
                            border.width: 5
                            border.color: Theme.amber
                            Behavior on color { ColorAnimation { duration: Theme.fade } }
                        }
                    }
                }
            }
            PlayButton {
                objectName: "fullScreenButton"
                glyph: root.toc.IsFullscrn ? "fullscreen_exit" : "fullscreen"
                caption: ""
                turn: root.itemTurn
                onClicked: root.toc.FullScreen()
            }
            PlayButton {
                objectName: "skipButton"
                glyph: "skip_next"
                caption: qsTr("Skip")
                button: root.gc.ButtonSkip
                turn: root.itemTurn
                onClicked: root.gc.ShowSkipPanel()
            }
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
