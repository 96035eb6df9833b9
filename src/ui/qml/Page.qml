import QtQuick
import QtQuick.Layouts
import Keelmark.Platform

// A full-screen information page: a navy bar with a back button and the title, and a body that
// scrolls when it is long.
Rectangle {
    id: page

    property string title: ""
    property Label titleLabel: null
    property string subtitle: ""
    property Button backButton: null
    property bool backVisible: true
    // The body's children are laid out top to bottom across its width.
    default property alias content: body.data
    // Items at the right of the bar (a score, a profile button).
    property alias actions: barActions.data
    readonly property Flickable flickable: flick

    signal back()

    color: Theme.paper

    Rectangle {
        id: bar
        z: 1
        width: parent.width
        height: Theme.header
        color: Theme.navy

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapSmall
            anchors.rightMargin: Theme.gap
            spacing: Theme.gapSmall

            IconButton {
                id: backIcon
                objectName: page.objectName.length > 0 ? page.objectName + "Back" : "back"
                button: page.backButton
                visible: page.backButton ? page.backButton.visible : page.backVisible
                iconName: Theme.iconBack
                text: qsTr("Back")
                dark: true
                onClicked: page.back()
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: backIcon.visible ? 0 : Theme.gap
                spacing: 2

                Text {
                    Layout.fillWidth: true
                    text: page.titleLabel ? page.titleLabel.text : page.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: Theme.font
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                    color: Theme.white
                }

                Text {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: page.subtitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.font
                    font.pixelSize: Theme.textSmall - 4
                    color: Theme.sky
                }
            }

            RowLayout {
                id: barActions
                spacing: Theme.gapSmall
            }
        }
    }

    // A soft edge under the bar, so the body scrolls beneath it.
    Rectangle {
        z: 1
        anchors.top: bar.bottom
        width: parent.width
        height: 18
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(Theme.shadow.r, Theme.shadow.g, Theme.shadow.b, 0.28) }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    Flickable {
        id: flick
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: body
            x: Theme.margin
            y: Theme.margin
            width: flick.width - 2 * Theme.margin
            spacing: Theme.gap
        }
    }

    ScrollTrack {
        view: flick
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: flick.top
        anchors.topMargin: Theme.gapSmall
        anchors.bottom: flick.bottom
        anchors.bottomMargin: Theme.gapSmall
    }
}
