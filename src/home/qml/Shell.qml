import QtQuick
import Keelmark.Ui
import Keelmark.Home

// The components that this file's loaders make reach its ids: the engine allows it, qmllint cannot
// check it, and in Qt 6.4 a loader cannot make a bound component.
// qmllint disable unqualified

// What the shell shows over every scene: the header, the settings, its message pop-ups, the
// no-internet panel and the modal loading bar on top.
Item {
    id: root

    required property HomeShell shell
    // A level scene is showing, not the home scene.
    property bool inLevel: false
    // The window has drawn its first frame.
    property bool drawn: false
    readonly property Header values: shell.headerValues

    Loader {
        width: parent.width
        height: 190
        active: root.values.header.active
        sourceComponent: Component {
            Rectangle {
                id: header
                objectName: "header"
                visible: root.values.header.active
                width: parent.width
                height: 190
                color: Theme.navyDeep
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: Theme.margin
                    spacing: Theme.gap
                    IconButton {
                        objectName: "headerBack"
                        anchors.verticalCenter: parent.verticalCenter
                        dark: true
                        iconName: "arrow_back"
                        onClicked: root.shell.OnClickBackButton()
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            objectName: "headerName"
                            visible: text.length > 0
                            text: root.values.UserName.text
                            textFormat: Text.PlainText
                            color: Theme.paper
                            font.family: Theme.font
                            font.pixelSize: Theme.textBody
                            font.weight: Font.Bold
                        }
                        Text {
                            text: root.values.Rank.text.length ? root.values.Rank.text : qsTr("Seafarer")
                            textFormat: Text.PlainText
                            color: Theme.sky
                            font.family: Theme.font
                            font.pixelSize: Theme.textSmall
                        }
                        Text {
                            objectName: "headerCredits"
                            text: root.values.HeaderTotalcreditsText.text.length
                                  ? qsTr("%1 credits").arg(root.values.HeaderTotalcreditsText.text) : qsTr("No credits yet")
                            color: Theme.sky
                            font.family: Theme.font
                            font.pixelSize: Theme.textSmall
                        }
                    }
                }
                IconButton {
                    objectName: "headerSettings"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    dark: true
                    iconName: "settings"
                    onClicked: root.shell.settings.ShowSettingPanel()
                }
            }
        }
    }

    // Its pop-ups are named by file and made once the first frame is drawn, which shows none of them,
    // so that their types are not loaded before it either.
    Loader {
        id: popUps
        anchors.fill: parent
        active: root.drawn
        onActiveChanged: if (active) setSource("ShellPopUps.qml", { shell: root.shell, inLevel: root.inLevel })
        Binding {
            target: popUps.item
            property: "inLevel"
            value: root.inLevel
            when: popUps.item !== null
        }
    }

    Rectangle {
        objectName: "loadingBar"
        anchors.fill: parent
        z: 200
        visible: root.shell.LoadingBar.active
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
        // Made while the bar shows: the start of the app makes only what it shows.
        Loader {
            anchors.centerIn: parent
            active: parent.visible
            sourceComponent: Component {
                Spinner {
                    width: 140
                    height: 140
                }
            }
        }
    }
}
