import QtQuick
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Home

// The components that this file's loaders make reach its ids: the engine allows it, qmllint cannot
// check it, and in Qt 6.4 a loader cannot make a bound component.
// qmllint disable unqualified

// The shell's pop-ups over every scene and every account pop-up: the settings, its messages, the
// no-internet panel and the modal loading bar on top. Its header is drawn apart, under what is modal.
Item {
    id: root

    required property HomeShell shell
    // A level scene is showing, not the home scene.
    property bool inLevel: false
    // The window has drawn its first frame.
    property bool drawn: false

    // Its pop-ups are named by file and made, beyond the first frame, at the first showing of one of
    // them: a player who opens none carries none of their types and items. The shell's other panels
    // (the header, the loading bar, the login page) show elsewhere, so its own are named one by one.
    Loader {
        id: popUps
        anchors.fill: parent
        active: root.drawn && opened.opened
        onActiveChanged: if (active) setSource("ShellPopUps.qml", { shell: root.shell, inLevel: root.inLevel })
        PanelsOpened {
            id: opened
            topics: [root.shell.settings, root.shell.noInternet, root.shell.quitConfirmPanel, root.shell.levelSignOutPanel,
                     root.shell.CinfirmSyncProfile, root.shell.NoNetForSyncPanel, root.shell.QuizAttemptErrorPopup,
                     root.shell.QuizDataFetchPanel, root.shell.QuizFetchNoNetPanel, root.shell.confirmRegisterPanel]
        }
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
