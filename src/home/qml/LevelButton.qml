import QtQuick
import Keelmark.Ui

// One level of the map, a stop on the voyage's route. Its state shows by shape as well as colour:
// a new level is an open ring, an attempted one a full amber disc with a badge of its tries, a cleared
// one a green diamond with a star. A cleared level that may not be replayed carries a lock.
Item {
    id: button

    required property int levnum
    required property string look
    required property string caption
    required property int attempts
    required property string credits
    required property bool interactable
    // The first and last stops draw only half of the route line.
    property bool first: false
    property bool last: false

    signal clicked(int levnum)

    readonly property bool cleared: look === "cleared"
    readonly property bool attempted: look === "attempted"
    readonly property color tone: cleared ? Theme.green : attempted ? Theme.amber : Theme.sky

    objectName: "level" + levnum
    width: parent ? parent.width : 0
    height: 200

    // The route: a dashed line through every stop.
    Column {
        x: 100 - 4
        y: button.first ? button.height / 2 : 0
        height: (button.first || button.last ? button.height / 2 : button.height)
        spacing: 14
        clip: true
        Repeater {
            model: Math.ceil(parent.height / 36)
            Rectangle { width: 8; height: 22; radius: 4; color: Theme.line }
        }
    }

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.leftMargin: 190
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        radius: Theme.radius
        color: Theme.white
        border.width: Theme.border
        border.color: button.cleared ? Theme.greenPale : Theme.line
        scale: area.pressed ? Theme.pressScale : 1
        Behavior on scale { NumberAnimation { duration: Theme.press } }
        clip: true

        // The side stripe in the state's colour.
        Rectangle {
            width: 18
            height: parent.height
            color: button.tone
        }

        Column {
            anchors.left: parent.left
            anchors.leftMargin: 18 + Theme.gap
            anchors.right: mark.left
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Text {
                objectName: "level" + button.levnum + "Caption"
                width: parent.width
                text: button.caption.length ? button.caption : qsTr("Voyage %1").arg(button.levnum)
                textFormat: Text.PlainText
                // A long name takes a second line rather than losing its end.
                wrapMode: Text.Wrap
                lineHeight: 0.9
                color: Theme.ink
                font.family: Theme.font
                font.pixelSize: Theme.textBody
                font.weight: Font.Bold
            }
            Text {
                objectName: "level" + button.levnum + "Status"
                width: parent.width
                text: button.cleared ? qsTr("Cleared · %1 credits").arg(button.credits)
                      : button.attempted ? (button.attempts === 1 ? qsTr("%1 credits · 1 try").arg(button.credits)
                                            : qsTr("%1 credits · %2 tries").arg(button.credits).arg(button.attempts))
                      : qsTr("Not yet sailed")
                wrapMode: Text.Wrap
                color: Theme.inkSoft
                font.family: Theme.font
                font.pixelSize: Theme.textSmall
            }
        }

        // The star of a cleared level, an empty one otherwise; a lock when it may not be replayed.
        Text {
            id: mark
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            text: !button.interactable ? "lock" : button.cleared ? "star" : "star_border"
            color: !button.interactable ? Theme.inkFaint : button.cleared ? Theme.amber : Theme.line
            font.family: Theme.icons
            font.pixelSize: 72
        }
    }

    // The stop itself.
    Item {
        id: stop
        x: 100 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 150
        height: 150

        Rectangle {
            anchors.centerIn: parent
            visible: !button.cleared
            width: 140
            height: 140
            radius: 70
            color: button.attempted ? Theme.amber : Theme.white
            border.width: button.attempted ? 0 : 12
            border.color: Theme.sky
        }
        Rectangle {
            anchors.centerIn: parent
            visible: button.cleared
            width: 108
            height: 108
            radius: Theme.radiusSmall
            rotation: 45
            color: Theme.green
        }
        Text {
            anchors.centerIn: parent
            text: button.cleared ? "star" : button.levnum
            color: button.cleared ? Theme.white : button.attempted ? Theme.navyDeep : Theme.skyDark
            font.family: button.cleared ? Theme.icons : Theme.font
            font.pixelSize: button.cleared ? 70 : Theme.textLarge
            font.weight: Font.Bold
        }
        // The tries, on the corner of an attempted or cleared stop.
        Rectangle {
            visible: button.attempts > 0
            anchors.right: parent.right
            anchors.top: parent.top
            width: Math.max(56, tries.implicitWidth + 20)
            height: 56
            radius: 28
            color: Theme.navy
            border.width: 4
            border.color: Theme.paper
            Text {
                id: tries
                anchors.centerIn: parent
                text: button.attempts
                color: Theme.paper
                font.family: Theme.font
                font.pixelSize: Theme.textTiny
                font.weight: Font.Bold
            }
        }
    }

    opacity: interactable ? 1 : 0.6

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: button.interactable
        onClicked: button.clicked(button.levnum)
    }
}
