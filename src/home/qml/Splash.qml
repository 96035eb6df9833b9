import QtQuick
import Keelmark.Ui

// The first screen: the mark on a night-blue sea.
Rectangle {
    id: splash

    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.navy }
        GradientStop { position: 1.0; color: Theme.navyDeep }
    }

    Image {
        id: mark
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.3
        width: 420
        height: 420
        // The same picture as the login and home pages' marks, so that one copy of it serves all three.
        source: "image://mark/small"
        sourceSize.width: 260
        sourceSize.height: 260
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    Text {
        id: name
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: mark.bottom
        anchors.topMargin: 64
        text: "KEELMARK"
        color: Theme.paper
        font.family: Theme.font
        font.pixelSize: Theme.textHero
        font.weight: Font.Bold
        font.letterSpacing: 18
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: name.bottom
        anchors.topMargin: 20
        text: qsTr("Ship inspection training")
        color: Theme.sky
        font.family: Theme.font
        font.pixelSize: Theme.textBody
    }

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 220
        width: 96
        height: 96
    }
}
