import QtQuick
import QtQuick.Window
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Home
import Keelmark.Accounts
import Keelmark.State
import Keelmark.Voyage
import Keelmark.Content
import Keelmark.App

// The window stands in for the phone: a canvas 1920 units high, scaled to the window, showing the
// scene that the engine has loaded.
Window {
    id: window

    required property App app

    width: 443
    height: 960
    minimumWidth: 240
    minimumHeight: 240
    visible: true
    color: Theme.navyDeep
    title: qsTr("Keelmark")

    // Pages that no first frame shows are made once it has been drawn, so the login page comes sooner.
    property bool drawn: false
    onAfterRendering: if (!drawn) Qt.callLater(() => { window.drawn = true })

    component Later: Loader {
        anchors.fill: parent
        active: window.drawn
    }

    Item {
        id: canvas
        objectName: "canvas"

        readonly property real units: window.height / height

        width: Math.round(1920 * window.width / Math.max(1, window.height))
        height: 1920
        scale: units
        transformOrigin: Item.TopLeft

        // The scene's own canvas. A level keeps a portrait canvas, which turns with the device so
        // that the player reads it upright; the other scenes take the canvas as the window is.
        Item {
            id: stage
            objectName: "stage"

            readonly property bool portrait: scene.item ? scene.item.portraitCanvas === true : false
            readonly property int turn: portrait && window.app.device.landscape
                                        ? (window.app.device.orientation === Device.LandscapeLeft ? -90 : 90) : 0

            width: turn !== 0 ? Math.round(1920 * canvas.height / Math.max(1, canvas.width)) : canvas.width
            height: turn !== 0 ? 1920 : canvas.height
            scale: turn !== 0 ? canvas.width / 1920 : 1
            x: (canvas.width - width) / 2
            y: (canvas.height - height) / 2
            rotation: turn

            Loader {
                id: scene
                objectName: "sceneLoader"
                anchors.fill: parent
                focus: true
            }
        }

        // A level's content loader: its progress and its message when the content can't be used.
        Loader {
            id: content
            objectName: "contentLoader"
            anchors.fill: parent
        }

        // The shell outlives every scene, so it is drawn over whichever scene is loaded.
        LoginPage {
            anchors.fill: parent
            accounts: window.app.accounts
            shell: window.app.shell
        }
        Later {
            sourceComponent: Component {
                StandingPanels {
                    anchors.fill: parent
                    player: window.app.shell.player
                    headerHeight: window.app.shell.headerValues.header.active ? 190 : 0
                    avatarPicture: window.app.accounts.pictures.avatar
                    share: window.app.share
                }
            }
        }
        Later {
            sourceComponent: Component {
                SignUpPages {
                    anchors.fill: parent
                    accounts: window.app.accounts
                }
            }
        }
        Later {
            sourceComponent: Component {
                WebSignOnPanel {
                    anchors.fill: parent
                    signOn: window.app.accounts.webSignOn
                }
            }
        }
        Later {
            sourceComponent: Component {
                PasswordPages {
                    anchors.fill: parent
                    accounts: window.app.accounts
                }
            }
        }
        Later {
            sourceComponent: Component {
                DeletionNotices {
                    anchors.fill: parent
                    accounts: window.app.accounts
                }
            }
        }
        Later {
            sourceComponent: Component {
                ProfileForm {
                    anchors.fill: parent
                    accounts: window.app.accounts
                }
            }
        }
        // Over the profile form, whose organisation list opens the verification.
        Later {
            sourceComponent: Component {
                OrganisationNotices {
                    anchors.fill: parent
                    accounts: window.app.accounts
                }
            }
        }
        ContactPanels {
            anchors.fill: parent
            accounts: window.app.accounts
        }
        PictureServices {
            id: pictures
            anchors.fill: parent
            z: pictures.covering ? 2 : 0
            avatar: window.app.shell.player.avatar
            screenshots: window.app.shell.screenshots
            gallery: window.app.gallery
            camera: window.app.camera
            cropper: window.app.cropper
            share: window.app.share
        }
        Shell {
            anchors.fill: parent
            // Its loading bar and no-internet panel answer the account pop-ups' requests, so over them.
            z: 1
            shell: window.app.shell
            inLevel: window.app.engine.sceneName !== "Home"
        }
        Later {
            sourceComponent: Component {
                AccountNotices {
                    anchors.fill: parent
                    popups: window.app.accounts.popups
                    form: window.app.accounts.form
                    accounts: window.app.accounts
                }
            }
        }
    }

    Connections {
        target: window.app.engine
        function onSceneChanged() { window.showScene() }
    }

    function showScene() {
        const engine = window.app.engine
        // Set while the old scene still stands: it goes once this returns.
        const loader = window.app.contentOf(engine.scene)
        if (loader)
            content.setSource("qrc:/qt/qml/Keelmark/Content/qml/LevelLoading.qml", { loader: loader })
        else
            content.source = ""
        if (!engine.scene) {
            scene.source = ""
            return
        }
        scene.setSource(engine.sceneQml, { scene: engine.scene })
    }

    Component.onCompleted: showScene()
}
