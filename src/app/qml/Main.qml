import QtQuick
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Accounts
import Keelmark.App

// The components that this file's loaders make reach its ids: the engine allows it, qmllint cannot
// check it, and in Qt 6.4 a loader cannot make a bound component.
// qmllint disable unqualified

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
    // A phone shows flight mode in its status bar; the desktop's stand-in is the window's title.
    title: window.app.device.flightMode ? qsTr("Keelmark: flight mode") : qsTr("Keelmark")

    // Pages that no first frame shows are made once it has been drawn, so the login page comes sooner.
    // They are named by file rather than written in here, so that even their types are loaded then.
    property bool drawn: false
    onAfterRendering: if (!drawn) afterFirstFrame.start()

    Timer {
        id: afterFirstFrame
        interval: 0
        onTriggered: window.drawn = true
    }

    component Later: Loader {
        required property string page
        property var properties: ({})
        anchors.fill: parent
        onActiveChanged: if (active) setSource(page, properties)
    }
    // A file that shows only the panels of `topics` waits, beyond the first frame, for the first of
    // them to show: a player who never opens one carries none of its types and items.
    component WhenOpened: Later {
        property alias topics: opened.topics
        active: window.drawn && opened.opened
        PanelsOpened { id: opened }
    }

    Item {
        id: canvas
        objectName: "canvas"

        readonly property real units: window.height / height
        // Over a level held sideways, what the window draws over the scene takes the scale of the
        // level's own cards: the turned stage's, or the scale of a scene's own landscape layout.
        // The scene's page is of whichever type the scene names, known only once it is loaded.
        // qmllint disable type
        readonly property real levelZoom: stage.turn !== 0 ? stage.scale
                                          : scene.item && scene.item.landsScale > 1 ? scene.item.landsScale : 1
        // qmllint enable type

        width: Math.round(1920 * window.width / Math.max(1, window.height))
        height: 1920
        scale: units
        transformOrigin: Item.TopLeft

        // The scene's own canvas. A level keeps a portrait canvas, which turns with the device so
        // that the player reads it upright; the other scenes take the canvas as the window is.
        Item {
            id: stage
            objectName: "stage"

            // The scene's page is of whichever type the scene names, known only once it is loaded.
            // qmllint disable type
            readonly property bool portrait: scene.item ? scene.item.portraitCanvas === true : false
            // qmllint enable type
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
            width: canvas.width / canvas.levelZoom
            height: canvas.height / canvas.levelZoom
            scale: canvas.levelZoom
            transformOrigin: Item.TopLeft
        }

        // The shell outlives every scene, so its header is drawn over whichever scene is loaded, and
        // under every page and pop-up below: what is modal shields the header too. Named by file and
        // made at its first showing or once the first frame is drawn, so that a first page without it
        // waits for none of its types.
        Later {
            id: header
            anchors.fill: undefined
            width: parent.width
            height: 190
            active: window.drawn || window.app.shell.headerValues.header.active
            page: "qrc:/qt/qml/Keelmark/Home/qml/ShellHeader.qml"
            properties: ({ shell: window.app.shell, avatar: window.app.accounts.pictures.avatar })
        }
        // The screenshot buttons, at the level's scale, lie with the header under every page and pop-up.
        Item {
            width: canvas.width / canvas.levelZoom
            height: canvas.height / canvas.levelZoom
            scale: canvas.levelZoom
            transformOrigin: Item.TopLeft

            Later {
                id: corner
                active: window.drawn
                page: "qrc:/qt/qml/Keelmark/Home/qml/ScreenshotCorner.qml"
                properties: ({ screenshots: window.app.shell.screenshots })
                Binding {
                    target: corner.item
                    property: "headerHeight"
                    value: window.app.shell.headerValues.header.active ? 190 : 0
                    when: corner.item !== null
                }
                Binding {
                    target: corner.item
                    property: "homeButtonShown"
                    value: window.app.shell.headerValues.homeBtn.visible
                    when: corner.item !== null
                }
                // A turned level shows one of its bands along the window's right edge.
                Binding {
                    target: corner.item
                    property: "sideClearance"
                    // The scene's page is of whichever type the scene names, known only once it is loaded.
                    // qmllint disable type
                    value: stage.turn !== 0 && scene.item && scene.item.windowRightBand ? scene.item.windowRightBand : 0
                    // qmllint enable type
                    when: corner.item !== null
                }
                // Where a level keeps room for them, turned from its canvas onto the window.
                Binding {
                    target: corner.item
                    property: "levelRoom"
                    // The scene's page is of whichever type the scene names, known only once it is loaded.
                    // qmllint disable type
                    value: window.onWindow(scene.item ? scene.item.screenshotRoom : null)
                    // qmllint enable type
                    when: corner.item !== null
                }
            }
        }
        // A pop-up of the scene lies under the header, which it dims and shuts as it does the scene.
        Rectangle {
            objectName: "headerShield"
            width: parent.width
            height: header.height
            // The scene's page is of whichever type the scene names, known only once it is loaded.
            // qmllint disable type
            visible: window.app.shell.headerValues.header.active && scene.item !== null && scene.item.covering === true
            // qmllint enable type
            color: Theme.scrim
            MouseArea { anchors.fill: parent }
        }

        // Pages and pop-ups stack in the order written here, under the shell's own pop-ups: one opened
        // from another is written after it, so it draws over it, as the back key closes it first.
        // Made while it shows, so that a signed-in player carries none of it.
        Loader {
            anchors.fill: parent
            active: window.app.shell.Loginpanel.active
            sourceComponent: Component {
                LoginPage {
                    accounts: window.app.accounts
                    shell: window.app.shell
                }
            }
        }
        WhenOpened {
            id: standing
            topics: [window.app.shell.player]
            page: "qrc:/qt/qml/Keelmark/Home/qml/StandingPanels.qml"
            properties: ({ player: window.app.shell.player, avatarPicture: window.app.accounts.pictures.avatar,
                           share: window.app.share })
            Binding {
                target: standing.item
                property: "headerHeight"
                value: window.app.shell.headerValues.header.active ? 190 : 0
                when: standing.item !== null
            }
        }
        WhenOpened {
            topics: [window.app.accounts.registration]
            page: "qrc:/qt/qml/Keelmark/Accounts/qml/SignUpPages.qml"
            properties: ({ accounts: window.app.accounts, links: window.app.shell.links })
        }
        WhenOpened {
            topics: [window.app.accounts.webSignOn]
            page: "qrc:/qt/qml/Keelmark/Accounts/qml/WebSignOnPanel.qml"
            properties: ({ signOn: window.app.accounts.webSignOn })
        }
        WhenOpened {
            topics: [window.app.accounts.recovery, window.app.accounts.passwordChange]
            page: "qrc:/qt/qml/Keelmark/Accounts/qml/PasswordPages.qml"
            properties: ({ accounts: window.app.accounts })
        }
        WhenOpened {
            topics: [window.app.accounts.deletion, window.app.accounts.reactivation]
            page: "qrc:/qt/qml/Keelmark/Accounts/qml/DeletionNotices.qml"
            properties: ({ accounts: window.app.accounts })
        }
        WhenOpened {
            topics: [window.app.accounts.profile]
            page: "qrc:/qt/qml/Keelmark/Accounts/qml/ProfileForm.qml"
            properties: ({ accounts: window.app.accounts })
        }
        // Over the profile form, whose organisation list opens the verification.
        WhenOpened {
            topics: [window.app.accounts.organisation]
            page: "qrc:/qt/qml/Keelmark/Accounts/qml/OrganisationNotices.qml"
            properties: ({ accounts: window.app.accounts })
        }
        WhenOpened {
            topics: [window.app.accounts.contacts]
            page: "qrc:/qt/qml/Keelmark/Accounts/qml/ContactPanels.qml"
            properties: ({ accounts: window.app.accounts })
        }
        // The player's pictures, the shell's pop-ups and the account notices, at the level's scale.
        Item {
            width: canvas.width / canvas.levelZoom
            height: canvas.height / canvas.levelZoom
            scale: canvas.levelZoom
            transformOrigin: Item.TopLeft

            Later {
                id: pictures
                active: window.drawn
                // The picker, the camera and the cropper cover the shell's header too. The page is named
                // by file, so its type is known only once it is loaded.
                // qmllint disable type
                z: item && item.covering === true ? 2 : 0
                // qmllint enable type
                page: "qrc:/qt/qml/Keelmark/Home/qml/PictureServices.qml"
                properties: ({ avatar: window.app.shell.player.avatar, gallery: window.app.gallery, camera: window.app.camera, cropper: window.app.cropper,
                               share: window.app.share })
            }
            // Its loading bar and no-internet panel answer the account pop-ups' requests, so over them.
            // Made at the first showing of its loading bar or once the first frame is drawn.
            Later {
                id: shellPanels
                z: 1
                active: window.drawn || window.app.shell.LoadingBar.active
                page: "qrc:/qt/qml/Keelmark/Home/qml/Shell.qml"
                properties: ({ shell: window.app.shell, inLevel: window.app.engine.sceneName !== "Home", drawn: window.drawn })
                Binding {
                    target: shellPanels.item
                    property: "inLevel"
                    value: window.app.engine.sceneName !== "Home"
                    when: shellPanels.item !== null
                }
                Binding {
                    target: shellPanels.item
                    property: "drawn"
                    value: window.drawn
                    when: shellPanels.item !== null
                }
            }
            WhenOpened {
                topics: [window.app.accounts.popups]
                page: "qrc:/qt/qml/Keelmark/Accounts/qml/AccountNotices.qml"
                properties: ({ popups: window.app.accounts.popups, form: window.app.accounts.form, accounts: window.app.accounts })
            }
        }
    }

    Connections {
        target: window.app.engine
        function onSceneChanged() { window.showScene() }
    }

    // The first frame shows the shell alone; the scene is made for the next one.
    onDrawnChanged: showScene()

    // A box of the stage's canvas, upright as the window shows it: the stage turns with the device
    // about its middle, and the box with it. Its width and height stay those of the box upright.
    function onWindow(box: Placement): rect {
        if (!box)
            return Qt.rect(0, 0, 0, 0)
        const x = box.x + box.width / 2, y = box.y + box.height / 2
        const middle = stage.turn === -90 ? Qt.point(y, stage.width - x)
                     : stage.turn === 90 ? Qt.point(stage.height - y, x) : Qt.point(x, y)
        return Qt.rect(middle.x - box.width / 2, middle.y - box.height / 2, box.width, box.height)
    }

    function showScene() {
        if (!window.drawn)
            return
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
}
