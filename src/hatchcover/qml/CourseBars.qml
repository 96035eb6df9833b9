import QtQuick
import QtQuick.Layouts
import Keelmark.Ui
import Keelmark.Voyage
import Keelmark.Hatchcover

// The course's bars: the way out, the question count, the clock and the credits above; hint,
// instructions, skip and submit below. Turned, everything sits in one bar across the top.
Item {
    id: bars

    required property HatchCoverScene scene
    property bool landscape: false
    readonly property string prefix: landscape ? "lands" : ""
    readonly property GameControls gc: scene.gc
    readonly property TimerController timer: scene.timer
    readonly property real topHeight: landscape ? 180 : 290
    readonly property real bottomHeight: landscape ? 0 : 190
    // Every tag is placed and the clock runs: submit calls for attention.
    readonly property bool ready: gc.DragCount > 0 && gc.DragCount === gc.TotalDrags && timer.IsOn && gc.submitBtn.interactable

    Rectangle {
        id: top
        width: parent.width
        height: bars.topHeight
        color: Theme.navyDeep

        RowLayout {
            id: topRow
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.gapSmall
            anchors.rightMargin: Theme.gapSmall
            y: bars.landscape ? (parent.height - height) / 2 : 24
            // Turned, the play buttons with their captions stand in this row.
            height: bars.landscape ? 160 : Theme.touch
            spacing: Theme.gapSmall
            IconButton {
                objectName: bars.prefix + "courseBack"
                dark: true
                iconName: Theme.iconBack
                onClicked: bars.scene.Leave()
            }
            Chip { objectName: bars.prefix + "QuesNumberText"; icon: "quiz"; text: bars.gc.QuesNumberText.text }
            Chip { objectName: bars.prefix + "courseCredits"; icon: "stars"; text: bars.gc.LevCreditText.text || "0" }
            Item { Layout.fillWidth: true; Layout.fillHeight: true; Layout.minimumWidth: 240
                visible: bars.landscape
                Clock { anchors.fill: parent; visible: bars.landscape; timer: bars.timer; prefix: bars.prefix }
            }
            Item { Layout.fillWidth: true; visible: !bars.landscape }
            PlayButton { objectName: bars.prefix + "courseHint"; visible: bars.landscape; glyph: "lightbulb"; caption: bars.gc.HintCount.text.replace("Hints: ", ""); button: bars.gc.HintBtn; onClicked: bars.gc.ShowHIntPanel() }
            PlayButton { objectName: bars.prefix + "courseInfo"; visible: bars.landscape; glyph: "info"; caption: ""; onClicked: bars.scene.panels.ShowInstructionPanel() }
            PlayButton { objectName: bars.prefix + "courseSkip"; visible: bars.landscape; glyph: "skip_next"; caption: qsTr("Skip"); button: bars.gc.SkipBtn; onClicked: bars.gc.Skip() }
            IconButton {
                objectName: bars.landscape ? "HatchMusicToggleLand" : "HatchmusicToggleport"
                dark: true
                iconName: bars.gc.HatchmusicToggleport.source === "music_off" ? "music_off" : "music_note"
                onClicked: bars.gc.OnClickGamplayMusic()
            }
            IconButton {
                objectName: bars.prefix + "courseSettings"
                dark: true
                iconName: "settings"
                onClicked: bars.scene.OpenSettings()
            }
            PrimaryButton {
                objectName: bars.prefix + "submitBtn"
                visible: bars.landscape
                Layout.fillWidth: false
                Layout.preferredWidth: 300
                text: qsTr("Submit")
                button: bars.gc.submitBtn
                scale: bars.ready ? pulse.value : 1
                onClicked: bars.gc.OnClkSubmit()
            }
        }

        Clock {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: Theme.margin
            y: topRow.y + topRow.height + 40
            height: 80
            visible: !bars.landscape
            timer: bars.timer
            prefix: bars.prefix
        }
    }

    // The draining clock, drawn straight from the timer's fill.
    component Clock: Item {
        id: clockItem
        required property TimerController timer
        required property string prefix
        Text {
            id: seconds
            objectName: clockItem.prefix + "courseTimerText"
            anchors.verticalCenter: parent.verticalCenter
            width: 90
            text: clockItem.timer.textTime.text
            color: clockItem.timer.imageProgress.fill < 0.34 ? Theme.wrongOnDark : Theme.white
            font.family: Theme.font
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
        }
        Rectangle {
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
                width: Math.max(height, parent.width * Math.max(0, Math.min(1, clockItem.timer.imageProgress.fill)))
                visible: clockItem.timer.imageProgress.fill > 0
                color: clockItem.timer.imageProgress.fill < 0.34 ? Theme.red
                     : clockItem.timer.imageProgress.fill < 0.6 ? Theme.amber : Theme.green
            }
        }
    }

    Rectangle {
        id: bottom
        visible: !bars.landscape
        anchors.bottom: parent.bottom
        width: parent.width
        height: bars.bottomHeight
        color: "#CC021C39"
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: Theme.gap
            PlayButton { objectName: "courseHint"; glyph: "lightbulb"; caption: bars.gc.HintCount.text.replace("Hints: ", ""); button: bars.gc.HintBtn; onClicked: bars.gc.ShowHIntPanel() }
            PlayButton { objectName: "courseInfo"; glyph: "info"; caption: ""; onClicked: bars.scene.panels.ShowInstructionPanel() }
            PlayButton { objectName: "courseSkip"; glyph: "skip_next"; caption: qsTr("Skip"); button: bars.gc.SkipBtn; onClicked: bars.gc.Skip() }
            PrimaryButton {
                objectName: "submitBtn"
                Layout.fillWidth: true
                text: qsTr("Submit")
                button: bars.gc.submitBtn
                scale: bars.ready ? pulse.value : 1
                onClicked: bars.gc.OnClkSubmit()
            }
        }
    }

    // The submit button's attention beat.
    QtObject {
        id: pulse
        property real value: 1
        property SequentialAnimation beat: SequentialAnimation {
            running: bars.ready && bars.visible
            loops: Animation.Infinite
            NumberAnimation { target: pulse; property: "value"; to: 1.07; duration: 420; easing.type: Easing.InOutSine }
            NumberAnimation { target: pulse; property: "value"; to: 1.0; duration: 420; easing.type: Easing.InOutSine }
        }
    }
}
