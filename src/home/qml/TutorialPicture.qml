import QtQuick
import Keelmark.Ui

// The picture of one tutorial page, drawn with the game's own controls so that it always looks like
// what the player will meet. Each page shows the control its text is about.
Item {
    id: picture

    required property int page

    implicitHeight: shown.height + Theme.gap
    // In the order of the pages.
    readonly property list<Component> pictures: [welcome, play, volumes, levelMap, anyOrder, briefing, tap,
        attempts, hints, timer, freeze, pause, zoom, turn, credits, clearing, review, leaderboard, offline]

    component Glyph: Text {
        property string name
        text: name
        font.family: Theme.icons
        font.pixelSize: 120
        color: Theme.sky
    }
    // A stand-in photograph: deck plating with a weld seam and rust streaks.
    component Photo: Rectangle {
        width: 520
        height: 360
        radius: Theme.radiusSmall
        clip: true
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#6E7F8F" }
            GradientStop { position: 1.0; color: "#3E4C5A" }
        }
        Rectangle { y: parent.height * 0.42; width: parent.width; height: 10; color: "#2C3640" }
        Rectangle { x: parent.width * 0.62; y: parent.height * 0.45; width: 18; height: 120; radius: 9; color: "#8A4B22"; opacity: 0.8 }
        Rectangle { x: parent.width * 0.66; y: parent.height * 0.47; width: 10; height: 80; radius: 5; color: "#A35A28"; opacity: 0.7 }
    }
    component Stop: LevelButton {
        objectName: "tutorialStop" + levnum
        width: 720
        caption: ""
        attempts: 0
        credits: "0"
        interactable: true
    }

    // The pictures take no touches: they only show.
    Loader {
        id: shown
        anchors.centerIn: parent
        sourceComponent: picture.page >= 0 && picture.page < picture.pictures.length ? picture.pictures[picture.page]
                                                                                : null
    }
    MouseArea { anchors.fill: parent }

    Component {
        id: welcome
        Column {
            spacing: Theme.gapSmall
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240; height: 240
                source: "image://mark/small"
                sourceSize.width: 260
                sourceSize.height: 260
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "KEELMARK"
                color: Theme.ink
                font.family: Theme.font
                font.pixelSize: Theme.textTitle
                font.weight: Font.Bold
                font.letterSpacing: 10
            }
        }
    }
    Component {
        id: play
        PrimaryButton { width: 600; text: qsTr("Play") }
    }
    Component {
        id: volumes
        Row {
            spacing: Theme.gap
            Repeater {
                model: [0.0, 0.4, 1.0]
                ProgressRing {
                    required property real modelData
                    size: 200
                    value: modelData
                    color: Theme.green
                    text: Math.round(modelData * 100) + "%"
                }
            }
        }
    }
    Component {
        id: levelMap
        Column {
            Stop { levnum: 1; look: "cleared"; attempts: 1; credits: "45"; first: true; caption: qsTr("Cleared") }
            Stop { levnum: 2; look: "attempted"; attempts: 2; caption: qsTr("Tried") }
            Stop { levnum: 3; look: "new"; last: true; caption: qsTr("New") }
        }
    }
    Component {
        id: anyOrder
        Column {
            Stop { levnum: 4; look: "new"; first: true; caption: qsTr("Start here…") }
            Stop { levnum: 7; look: "new"; last: true; caption: qsTr("…or here") }
        }
    }
    Component {
        id: briefing
        Card {
            width: 640
            Column {
                width: parent.width
                spacing: Theme.gap
                Heading { text: qsTr("Fire station"); level: 2 }
                BodyText { width: parent.width; text: qsTr("Five photographs. Find the defect in each.") }
                PrimaryButton { width: parent.width; text: qsTr("Start") }
            }
        }
    }
    Component {
        id: tap
        Photo {
            // The finger's tap on the rust streak, and its answer.
            AnswerMark { x: parent.width * 0.62 - 55; y: parent.height * 0.5; size: 110; correct: true }
        }
    }
    Component {
        id: attempts
        Row {
            spacing: Theme.gap
            AnswerMark { size: 130; correct: false }
            AnswerMark { size: 130; correct: false }
            Rectangle {
                width: 130; height: 130; radius: 65
                color: "transparent"
                border.width: 8
                border.color: Theme.line
                Text {
                    anchors.centerIn: parent
                    text: "3"
                    color: Theme.inkSoft
                    font.family: Theme.font
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                }
            }
        }
    }
    Component {
        id: hints
        Row {
            spacing: Theme.gap
            IconButton { iconName: "lightbulb"; fill: Theme.amber; color: Theme.navyDeep; width: 160; height: 160; glyphSize: 90 }
            IconButton { iconName: "lightbulb_outline"; fill: Theme.skyPale; width: 160; height: 160; glyphSize: 90 }
        }
    }
    Component {
        id: timer
        Column {
            spacing: Theme.gapSmall
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "0:12"
                color: Theme.red
                font.family: Theme.font
                font.pixelSize: Theme.textTitle
                font.weight: Font.Bold
            }
            ProgressBar { width: 640; value: 0.3; color: Theme.red; trackColor: Theme.line }
        }
    }
    Component {
        id: freeze
        Row {
            spacing: Theme.gap
            IconButton { iconName: "ac_unit"; fill: Theme.sky; color: Theme.white; width: 160; height: 160; glyphSize: 90 }
            ProgressBar { anchors.verticalCenter: parent.verticalCenter; width: 400; value: 0.6; color: Theme.sky; trackColor: Theme.line }
        }
    }
    Component {
        id: pause
        Row {
            spacing: Theme.gap
            IconButton { iconName: "pause"; fill: Theme.navy; color: Theme.white; width: 160; height: 160; glyphSize: 90 }
            Rectangle {
                width: 360; height: 250
                radius: Theme.radiusSmall
                color: Theme.navyDeep
                Glyph { anchors.centerIn: parent; name: "visibility_off"; color: Theme.navyLine }
            }
        }
    }
    Component {
        id: zoom
        Item {
            width: 520; height: 360
            Photo { scale: 1.0; transformOrigin: Item.Center }
            IconButton { anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: Theme.gapSmall; iconName: "zoom_in"; fill: Theme.white }
        }
    }
    Component {
        id: turn
        Row {
            spacing: Theme.margin
            Rectangle { width: 150; height: 260; radius: 24; color: "transparent"; border.width: 8; border.color: Theme.navy; anchors.verticalCenter: parent.verticalCenter }
            Glyph { name: "screen_rotation"; anchors.verticalCenter: parent.verticalCenter }
            Rectangle { width: 260; height: 150; radius: 24; color: "transparent"; border.width: 8; border.color: Theme.navy; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Component {
        id: credits
        Column {
            spacing: Theme.gapSmall
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "+5"
                color: Theme.green
                font.family: Theme.font
                font.pixelSize: Theme.textHero
                font.weight: Font.Bold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("+2 bonus")
                color: Theme.amberDark
                font.family: Theme.font
                font.pixelSize: Theme.textLarge
                font.weight: Font.Bold
            }
        }
    }
    Component {
        id: clearing
        ProgressRing { size: 300; value: 0.72; color: Theme.green; text: qsTr("Cleared") }
    }
    Component {
        id: review
        Photo {
            AnswerMark { x: parent.width * 0.2; y: parent.height * 0.15; size: 110; correct: false }
            // Where the defect was.
            Rectangle {
                x: parent.width * 0.62 - 50; y: parent.height * 0.43
                width: 130; height: 150; radius: 65
                color: "transparent"
                border.width: 8
                border.color: Theme.green
            }
        }
    }
    Component {
        id: leaderboard
        Column {
            spacing: Theme.gapSmall
            Repeater {
                model: [[qsTr("1. Second Officer"), "1260"], [qsTr("2. You"), "1185"], [qsTr("3. Bosun"), "990"]]
                ListRow {
                    required property var modelData
                    width: 680
                    text: modelData[0]
                    subtitle: qsTr("%1 credits").arg(modelData[1])
                    iconName: "emoji_events"
                    iconColor: Theme.amber
                }
            }
        }
    }
    Component {
        id: offline
        Row {
            spacing: Theme.margin
            Glyph { name: "cloud_off"; color: Theme.inkFaint }
            Glyph { name: "arrow_forward"; color: Theme.line }
            Glyph { name: "cloud_upload"; color: Theme.green }
        }
    }
}
