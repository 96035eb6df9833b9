import QtQuick

// The badge of a right or wrong answer: a tick on green or a cross on red, in a white ring, so the
// two differ by shape and not by colour alone.
Item {
    id: mark

    property bool correct: true
    property int size: 150

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.white
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: mark.size * 0.07
        radius: width / 2
        color: mark.correct ? Theme.right : Theme.wrong

        Text {
            anchors.centerIn: parent
            text: mark.correct ? Theme.iconRight : Theme.iconWrong
            font.family: Theme.icons
            font.pixelSize: mark.size * 0.58
            color: Theme.white
        }
    }

    Accessible.role: Accessible.Indicator
    Accessible.name: mark.correct ? qsTr("Right") : qsTr("Wrong")
}
