import QtQuick
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Content
import Keelmark.Home

// The components that this file's loaders make reach its ids: the engine allows it, qmllint cannot
// check it, and in Qt 6.4 a loader cannot make a bound component.
// qmllint disable unqualified

// The home scene: the splash while the session is decided, the home page, the volumes, the level
// map and the information pages.
Item {
    id: root

    required property HomeScene scene
    readonly property LoadingPanel panel: scene.panel
    readonly property LevelJourney journey: panel.journey
    readonly property GameNavigation nav: journey.navigation
    readonly property InfoPages pages: panel.pages
    readonly property Volume2aseetdownload content: scene.content
    // A pop-up or a loading screen of this scene shows: the window shuts the shell's header with it,
    // since the header is drawn over every scene.
    readonly property bool covering: journey.LoadingScenePanel.active || journey.ComingSoon.active
                                     || panel.signOutConfirmPanel.active
                                     || (panel.VolPanel.active && (content.ConfirmDwnld.active || content.loadingScn.active
                                                                   || content.Nonetpanel.active || content.ErrorPanel.active))

    // Not under the login page, which covers the whole window: its ring would turn there unseen, and
    // every frame would be drawn again for it.
    Splash {
        objectName: "splash"
        anchors.fill: parent
        visible: root.panel.SplashScrn.active && !root.panel.HomePanel.active && !root.panel.VolPanel.active
                 && !root.scene.shell.Loginpanel.active
    }

    // The home page.
    Loader {
        anchors.fill: parent
        active: root.panel.HomePanel.active
        sourceComponent: Component {
            Rectangle {
                id: home
                objectName: "homePage"
                anchors.fill: parent
                visible: root.panel.HomePanel.active
                gradient: Gradient {
                    GradientStop { position: 0.0; color: Theme.navy }
                    GradientStop { position: 1.0; color: Theme.navyDeep }
                }
                // Below the header; the menu scrolls when a short window can't hold it.
                Flickable {
                    anchors.fill: parent
                    anchors.topMargin: 190
                    contentHeight: Math.max(height, menu.height + 2 * Theme.gap)
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Column {
                        id: menu
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: Math.max(Theme.gap, (parent.height - height) / 2)
                        width: Math.min(home.width - 2 * Theme.margin, 820)
                        spacing: Theme.gap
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
                            color: Theme.paper
                            font.family: Theme.font
                            font.pixelSize: Theme.textHero
                            font.weight: Font.Bold
                            font.letterSpacing: 16
                        }
                        Item { width: 1; height: Theme.gap }
                        PrimaryButton { objectName: "homePlay"; width: parent.width; text: qsTr("Play"); onClicked: root.panel.OnClickPlayVol() }
                        Grid {
                            columns: 2
                            spacing: Theme.gap
                            width: parent.width
                            SecondaryButton { dark: true; objectName: "homeRules"; width: (parent.width - Theme.gap) / 2; text: qsTr("Rules"); onClicked: root.pages.ShowRulePanel() }
                            SecondaryButton { dark: true; objectName: "homeTutorial"; width: (parent.width - Theme.gap) / 2; text: qsTr("Tutorial"); onClicked: root.pages.ShowTutorialPanel() }
                            SecondaryButton { dark: true; objectName: "homeAbout"; width: (parent.width - Theme.gap) / 2; text: qsTr("About"); onClicked: root.pages.ShowAboutPanel() }
                            SecondaryButton { dark: true; objectName: "homeHelp"; width: (parent.width - Theme.gap) / 2; text: qsTr("Help"); onClicked: root.pages.ShowHelpPanel() }
                            SecondaryButton { dark: true; objectName: "homeAnnotation"; width: (parent.width - Theme.gap) / 2; text: qsTr("Annotations"); onClicked: root.pages.ShowAnnotationPanel() }
                            SecondaryButton { dark: true; objectName: "homeProfile"; width: (parent.width - Theme.gap) / 2; text: qsTr("Profile"); onClicked: root.scene.shell.player.profile.openprofilePanel() }
                            SecondaryButton { dark: true; objectName: "homeLeaderboard"; width: (parent.width - Theme.gap) / 2; text: qsTr("Leaderboard"); onClicked: root.scene.shell.player.board.ShowLeaderboardPanel() }
                            SecondaryButton { dark: true; objectName: "homeScorecard"; width: (parent.width - Theme.gap) / 2; text: qsTr("Scorecard"); onClicked: root.scene.shell.player.scorecard.ShowUserDetailsPanel() }
                            SecondaryButton { dark: true; objectName: "homeFeedback"; width: (parent.width - Theme.gap) / 2; text: qsTr("Feedback"); onClicked: root.scene.shell.player.feedback.ShowFeedBackPanel() }
                            SecondaryButton { dark: true; objectName: "homeVideoApp"; width: (parent.width - Theme.gap) / 2; visible: root.panel.SwitchApp.visible; text: qsTr("Videos"); onClicked: root.scene.shell.OpenVideoApp() }
                            SecondaryButton { dark: true; objectName: "homeMentoringApp"; width: (parent.width - Theme.gap) / 2; visible: root.panel.SwitchApp.visible; text: qsTr("Mentoring"); onClicked: root.scene.shell.OpenMentoringApp() }
                            SecondaryButton { dark: true; objectName: "homeSignOut"; width: (parent.width - Theme.gap) / 2; text: qsTr("Sign Out"); onClicked: root.panel.ShowSignOutConfirmPanel() }
                        }
                    }
                }
            }
        }
    }

    // The volumes and the level map.
    Loader {
        anchors.fill: parent
        active: root.panel.VolPanel.active
        sourceComponent: Component {
            Rectangle {
                id: volumes
                objectName: "volumePanel"
                anchors.fill: parent
                visible: root.panel.VolPanel.active
                color: Theme.paper
                Flickable {
                    anchors.fill: parent
                    anchors.topMargin: 220
                    contentHeight: volumeColumn.height + Theme.margin
                    visible: root.nav.NewVolume.active
                    clip: true
                    Column {
                        id: volumeColumn
                        x: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        spacing: Theme.gap
                        Text {
                            text: qsTr("Choose a volume")
                            color: Theme.ink
                            font.family: Theme.font
                            font.pixelSize: Theme.textTitle
                            font.weight: Font.Bold
                        }
                        VolumeCard { objectName: "volume1"; number: 1; cover: root.nav.Volume1_Img; button: root.nav.Volume1_Button; ring: root.journey.White_Ring_vol1; count: root.journey.ClearLevel_V1; complete: root.journey.VolumesComplete1 }
                        VolumeCard { objectName: "volume2"; number: 2; cover: root.nav.Volume2_Img; button: root.nav.Volume2_Button; ring: root.journey.White_Ring_vol2; count: root.journey.ClearLevel_V2; complete: root.journey.VolumesComplete2 }
                        VolumeCard { objectName: "volume3"; number: 3; cover: root.nav.Hatch_Cover_Img; button: root.nav.Hatch_Cover_Button; ring: root.journey.White_Ring_vol3; count: root.journey.ClearLevel_V3; complete: root.journey.VolumesComplete3 }
                        VolumeCard { objectName: "volume4"; number: 4; title: qsTr("Detainable Deficiencies"); subtitle: qsTr("Coming soon") }
                    }
                }
                Item {
                    objectName: "levelMap"
                    anchors.fill: parent
                    anchors.topMargin: 220
                    visible: root.nav.LevelPanel.active
                    // The map's banner: the volume's cover, its name and how much of it is cleared.
                    Rectangle {
                        id: banner
                        x: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        height: 300
                        radius: Theme.radius
                        color: Theme.navy
                        clip: true
                        readonly property Picture cover: root.nav.Volume1.active ? root.nav.Volume1_Img
                                                         : root.nav.Volume2.active ? root.nav.Volume2_Img
                                                         : root.nav.HatchCover.active ? root.nav.Hatch_Cover_Img : null
                        Image {
                            objectName: "levelMapCover"
                            anchors.fill: parent
                            visible: banner.cover !== null && banner.cover.source.length > 0
                            source: banner.cover ? banner.cover.source : ""
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            opacity: 0.5
                        }
                        RoundedCorners { radius: banner.radius }
                        // A shade under the title and the progress, so that a bright cover never
                        // washes them out.
                        Rectangle {
                            anchors.fill: parent
                            radius: banner.radius
                            gradient: Gradient {
                                GradientStop { position: 0.0; color: Qt.rgba(0.008, 0.11, 0.224, 0.85) }
                                GradientStop { position: 0.45; color: Qt.rgba(0.008, 0.11, 0.224, 0.25) }
                                GradientStop { position: 0.75; color: Qt.rgba(0.008, 0.11, 0.224, 0.25) }
                                GradientStop { position: 1.0; color: Qt.rgba(0.008, 0.11, 0.224, 0.8) }
                            }
                        }
                        Text {
                            id: mapTitle
                            objectName: "levelMapTitle"
                            x: Theme.margin
                            y: Theme.margin
                            width: parent.width - 2 * Theme.margin - (mapDone.visible ? mapDone.width : 0)
                            text: root.nav.MapTitle.text
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            color: Theme.paper
                            font.family: Theme.font
                            font.pixelSize: Theme.textLarge
                            font.weight: Font.Bold
                        }
                        // The volume-complete mark.
                        Text {
                            id: mapDone
                            objectName: "levelMapComplete"
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.margin
                            y: Theme.margin
                            visible: root.nav.isVolumeComplete.visible
                            text: "workspace_premium"
                            color: Theme.amber
                            font.family: Theme.icons
                            font.pixelSize: 90
                        }
                        Rectangle {
                            id: track
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: Theme.margin
                            x: Theme.margin
                            width: parent.width - 2 * Theme.margin
                            height: Theme.barHeight
                            radius: height / 2
                            color: Theme.navyLine
                            Rectangle {
                                width: parent.width * root.nav.White_Progress.fill
                                height: parent.height
                                radius: height / 2
                                color: Theme.green
                            }
                        }
                        Text {
                            anchors.bottom: track.top
                            anchors.bottomMargin: Theme.gapSmall
                            x: Theme.margin
                            text: qsTr("%1% cleared").arg(Math.round(root.nav.White_Progress.fill * 100))
                            color: Theme.sky
                            font.family: Theme.font
                            font.pixelSize: Theme.textSmall
                        }
                    }
                    Flickable {
                        anchors.top: banner.bottom
                        anchors.topMargin: Theme.gap
                        anchors.bottom: parent.bottom
                        width: parent.width
                        contentHeight: levelColumn.height + Theme.margin
                        clip: true
                        Column {
                            id: levelColumn
                            x: Theme.margin
                            width: parent.width - 2 * Theme.margin
                            spacing: 0
                            Repeater {
                                id: stops
                                model: root.journey.levels.level
                                delegate: LevelButton {
                                    first: levnum === 1
                                    last: levnum === stops.count
                                    onClicked: (level) => root.journey.OnClkLevel(level)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The level content's confirmation, progress and messages, over the level map.
    Loader {
        anchors.fill: parent
        active: root.panel.VolPanel.active
        sourceComponent: Component {
            ContentDownload { check: root.content }
        }
    }

    Rectangle {
        objectName: "loadingScene"
        anchors.fill: parent
        visible: root.journey.LoadingScenePanel.active
        color: Theme.navyDeep
        MouseArea { anchors.fill: parent }
        Column {
            anchors.centerIn: parent
            spacing: Theme.gap
            Spinner { anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140 }
            Text {
                text: qsTr("Setting sail…")
                color: Theme.paper
                font.family: Theme.font
                font.pixelSize: Theme.textLarge
            }
        }
    }

    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.journey.ComingSoon.active
        sourceComponent: Component {
            PopUp {
                objectName: "comingSoon"
                panel: root.journey.ComingSoon
                title: qsTr("Coming soon")
                body: qsTr("Detainable-deficiency voyages are on their way. Swipe each photograph left when it shows a detainable deficiency, right when it does not.")
                actions: PrimaryButton { objectName: "comingSoonClose"; text: qsTr("Got it"); onClicked: root.journey.HideComingPanel() }
            }
        }
    }

    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.panel.signOutConfirmPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "signOutConfirm"
                panel: root.panel.signOutConfirmPanel
                title: qsTr("Sign out?")
                body: qsTr("Your progress is kept on this device and on the server.")
                actions: [
                    SecondaryButton { objectName: "signOutNo"; text: qsTr("Stay"); onClicked: root.panel.OnClkNoSignOutButton() },
                    PrimaryButton { objectName: "signOutYes"; destructive: true; text: qsTr("Sign Out"); onClicked: root.panel.SignOutYesClk() }
                ]
            }
        }
    }

    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.pages.rulePanel.active
        sourceComponent: Component {
            InfoPage {
                objectName: "rulePage"
                panel: root.pages.rulePanel
                title: [qsTr("Levels"), qsTr("Questions"), qsTr("Lifelines")][root.pages.contentval]
                body: [qsTr("Each voyage is a level of photographs from one part of a ship. Clear a voyage by reaching its pass mark; you may start the voyages of a volume in any order, and play a voyage again to raise your credits where the server allows it."),
                       qsTr("Every question shows a photograph and asks for one defect or hazard. Tap where you see it. You have three attempts and a question timer; a wrong tap or a hint lowers what the answer earns, and a quick answer earns bonus credits."),
                       qsTr("<b>Hint:</b> two per question, each pointing closer to the defect.\n\n<b>Freeze:</b> stops the question timer for a while.\n\n") + root.pages.RulePauseTimeText.text][root.pages.contentval]
                styled: true
                onClose: root.pages.OnClickRulePanel()
                onGoBack: root.pages.OnClkLeftButtonRulePanel()
                onGoNext: root.pages.OnClkRightButtonRulePanel()
                arrows: true
                leftOn: root.pages.LeftRuleButton.interactable
                rightOn: root.pages.RightRuleButton.interactable
            }
        }
    }
    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.pages.TutorialPanel.active
        sourceComponent: Component {
            InfoPage {
                objectName: "tutorialPage"
                panel: root.pages.TutorialPanel
                title: root.pages.TutorialTitle.text
                body: root.pages.TutorialText.text
                footer: qsTr("%1 of %2").arg(root.pages.Tutcontentval + 1).arg(19)
                illustration: Component {
                    TutorialPicture { objectName: "tutorialPicture"; page: root.pages.Tutcontentval }
                }
                closeText: root.pages.SkipOfTute.text
                onClose: root.pages.OnClickTutorialPanel()
                onGoBack: root.pages.OnClkLeftButtonTutorialPanel()
                onGoNext: root.pages.OnClkRightButtonTutorialPanel()
                arrows: true
                leftOn: root.pages.LeftTuteButton.interactable
                rightOn: root.pages.RightTuteButton.interactable
            }
        }
    }
    // The about pages: the first leads to the other three, which draw over it.
    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.pages.aboutPanel.active
        sourceComponent: Component {
            InfoPage {
                objectName: "aboutPage"
                panel: root.pages.aboutPanel
                title: qsTr("About")
                illustration: Component {
                    Column {
                        spacing: Theme.gap
                        ListRow { objectName: "aboutKeelmark"; width: parent.width; iconName: "sailing"; chevron: true; text: qsTr("Keelmark"); subtitle: qsTr("The game and its version"); onClicked: root.pages.ShowDaziRoZarurAboutPanel() }
                        ListRow { objectName: "aboutFirm"; width: parent.width; iconName: "apartment"; chevron: true; text: qsTr("Caldmoor"); subtitle: qsTr("The firm behind the game"); onClicked: root.pages.ShowCaldmoorAbout() }
                        ListRow { objectName: "aboutPlatform"; width: parent.width; iconName: "school"; chevron: true; text: qsTr("Tessarin"); subtitle: qsTr("The learning platform of Norhelm"); onClicked: root.pages.ShowTessarinAboutPanel() }
                    }
                }
                onClose: root.pages.OncliCkAboutPanel()
            }
        }
    }
    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.pages.DaziRoZarurAboutPanel.active
        sourceComponent: Component {
            InfoPage {
                objectName: "aboutKeelmarkPage"
                panel: root.pages.DaziRoZarurAboutPanel
                title: qsTr("About Keelmark")
                body: root.pages.KMKAboutPara.text
                styled: true
                onClose: root.pages.OncliCkDaziRoZarurAboutPanel()
            }
        }
    }
    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.pages.caldmoorAboutPanel.active
        sourceComponent: Component {
            InfoPage {
                objectName: "aboutFirmPage"
                panel: root.pages.caldmoorAboutPanel
                title: qsTr("About Caldmoor")
                body: qsTr("Caldmoor has always been at the forefront of adopting modern technology and innovative learning methods for the seafarers.\n\nIts crews play every volume of Keelmark, and their leaderboard ranks them among their shipmates.")
                links: Component {
                    Row {
                        spacing: Theme.gap
                        TextButton {
                            objectName: "aboutFirmLink"
                            width: (parent.width - Theme.gap) / 2
                            button: root.scene.shell.links.firmLink
                            text: qsTr("Caldmoor website")
                            onClicked: root.scene.shell.links.OnClkCaldmoor()
                        }
                        TextButton {
                            objectName: "aboutFirmPrivacyLink"
                            width: (parent.width - Theme.gap) / 2
                            button: root.scene.shell.links.firmPrivacyLink
                            text: qsTr("Privacy policy")
                            onClicked: root.scene.shell.links.OnCllPrivacyPolicyLink()
                        }
                    }
                }
                onClose: root.pages.OncliCkCaldmoorAboutPanel()
            }
        }
    }
    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.pages.tessarinAboutPanel.active
        sourceComponent: Component {
            InfoPage {
                objectName: "aboutPlatformPage"
                panel: root.pages.tessarinAboutPanel
                title: qsTr("About Tessarin")
                body: qsTr("Tessarin is the learning platform of Norhelm, the makers of Keelmark. It keeps your account and your courses: every voyage you finish is sent to it, and your scorecards and the leaderboard are read from it.")
                links: Component {
                    Flow {
                        spacing: Theme.gap
                        TextButton {
                            objectName: "aboutMakerLink"
                            width: (parent.width - Theme.gap) / 2
                            button: root.scene.shell.links.makerLink
                            text: qsTr("Norhelm website")
                            onClicked: root.scene.shell.links.OnClkNorhelm()
                        }
                        TextButton {
                            objectName: "aboutMakerPrivacyLink"
                            width: (parent.width - Theme.gap) / 2
                            button: root.scene.shell.links.makerPrivacyLink
                            text: qsTr("Privacy policy")
                            onClicked: root.scene.shell.links.OnCllPrivacyPolicyNorhelmLink()
                        }
                        TextButton {
                            objectName: "aboutTermsLink"
                            width: parent.width
                            button: root.scene.shell.links.termsLink
                            text: qsTr("Terms and conditions")
                            onClicked: root.scene.shell.links.OnClkTermAndCondition()
                        }
                    }
                }
                onClose: root.pages.OncliCkTessarinAboutPanel()
            }
        }
    }
    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.pages.helpPanel.active
        sourceComponent: Component {
            InfoPage {
                objectName: "helpPage"
                panel: root.pages.helpPanel
                title: qsTr("Help")
                body: qsTr("Sign in with the user name and password of your learning account. Once signed in, the game remembers you until your session expires or you sign out.\n\nAt sea without a connection you can still sign in with the password you last used on this device; your attempts are kept and sent after your next sign-in with a connection.\n\nThe back key closes the page or panel in front; on the home page it offers to sign out.")
                links: Component {
                    TextButton {
                        objectName: "helpSupportLink"
                        button: root.scene.shell.links.supportLink
                        text: qsTr("Write to support")
                        onClicked: root.scene.shell.links.OnClkSupportNorhelm()
                    }
                }
                onClose: root.pages.OncliCkHelPPanel()
            }
        }
    }
    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.pages.annotationPanel.active
        sourceComponent: Component {
            InfoPage {
                objectName: "annotationPage"
                panel: root.pages.annotationPanel
                title: qsTr("Annotations")
                body: qsTr("Blue voyage: not yet played.\nOrange voyage: tried, not yet cleared; the badge shows your attempts.\nGreen voyage with a star: cleared; the credits show your best result.\nRing on a volume: the share of its voyages you have cleared.\nA tick on the right: a right answer. A cross: a wrong one.")
                onClose: root.pages.OncliCkAnnotationPanel()
            }
        }
    }

    component VolumeCard: Rectangle {
        id: card
        property int number
        property Button button: null
        property Picture ring: null
        property Label count: null
        property Picture complete: null
        property Picture cover: null
        property string title: button ? button.text : ""
        property string subtitle: !count || !count.text.length ? qsTr("Not started")
                                  : count.text === "1" ? qsTr("1 voyage cleared") : qsTr("%1 voyages cleared").arg(count.text)
        width: parent.width
        height: Math.max(260, cardTitle.height + 140)
        visible: !button || button.visible
        radius: Theme.radius
        color: Theme.navy
        clip: true
        Image {
            objectName: card.objectName + "Cover"
            anchors.fill: parent
            visible: card.cover !== null && card.cover.source.length > 0
            source: card.cover ? card.cover.source : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            opacity: 0.45
        }
        RoundedCorners { radius: card.radius }
        Text {
            id: cardTitle
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 3 * Theme.margin - 160
            text: card.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.paper
            font.family: Theme.font
            font.pixelSize: Theme.textLarge
            font.weight: Font.Bold
        }
        Text {
            objectName: card.objectName + "Progress"
            x: Theme.margin
            anchors.top: cardTitle.bottom
            anchors.topMargin: 16
            text: card.subtitle + (card.complete && card.complete.visible ? "  ✓" : "")
            color: Theme.sky
            font.family: Theme.font
            font.pixelSize: Theme.textSmall
        }
        // The share of the volume cleared, drawn as the ring fills.
        ProgressRing {
            objectName: card.objectName + "Ring"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            visible: card.ring !== null
            size: 150
            thickness: 14
            value: card.ring ? card.ring.fill : 0
            color: Theme.green
            trackColor: Theme.navyLight
            text: card.ring ? Math.round(card.ring.fill * 100) + "%" : ""
            textColor: Theme.paper
        }
        MouseArea { anchors.fill: parent; onClicked: root.journey.OnSelectionVolume(card.number) }
    }
    component InfoPage: Rectangle {
        id: info
        property Panel panel
        property string title
        property string body
        property string footer
        property string closeText: qsTr("Close")
        // The body holds markup of the game's own (bold captions), never text from outside.
        property bool styled: false
        property bool arrows: false
        // A picture above the text, made for the page shown.
        property Component illustration: null
        // Links under the text.
        property Component links: null
        property bool leftOn: true
        property bool rightOn: true
        signal close()
        signal goBack()
        signal goNext()
        anchors.fill: parent
        anchors.topMargin: 190
        visible: panel.active
        opacity: panel.opacity
        color: Theme.paper
        MouseArea { anchors.fill: parent }
        Rectangle {
            id: bar
            width: parent.width
            height: 170
            color: Theme.navy
            Text {
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * Theme.margin
                text: info.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.paper
                font.family: Theme.font
                font.pixelSize: Theme.textTitle
                font.weight: Font.Bold
            }
        }
        Flickable {
            anchors.top: bar.bottom
            anchors.bottom: linksLoader.item ? linksLoader.top : actions.top
            anchors.bottomMargin: linksLoader.item ? Theme.gap : 2 * Theme.gap + Theme.textSmall
            width: parent.width
            contentHeight: bodyText.y + bodyText.height + Theme.margin
            clip: true
            Loader {
                id: illustrationLoader
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                height: item ? (item as Item).implicitHeight : 0
                sourceComponent: info.illustration
            }
            Text {
                id: bodyText
                objectName: info.objectName + "Body"
                x: Theme.margin
                y: illustrationLoader.y + illustrationLoader.height + (illustrationLoader.item ? Theme.margin : 0)
                width: parent.width - 2 * Theme.margin
                // Markup runs its lines together; the body's line breaks are kept as breaks.
                text: info.styled ? info.body.replace(/\n/g, "<br>") : info.body
                textFormat: info.styled ? Text.StyledText : Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.ink
                font.family: Theme.font
                font.pixelSize: Theme.textBody
                lineHeight: 1.25
            }
        }
        // Links stay in sight under the text, however far it runs.
        Loader {
            id: linksLoader
            anchors.bottom: actions.top
            anchors.bottomMargin: linksLoader.item ? 2 * Theme.gap + Theme.textSmall : 0
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: linksLoader.item ? (linksLoader.item as Item).implicitHeight : 0
            sourceComponent: info.links
        }
        Text {
            objectName: info.objectName + "Count"
            anchors.bottom: actions.top
            anchors.bottomMargin: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            visible: info.footer.length > 0
            text: info.footer
            color: Theme.inkSoft
            font.family: Theme.font
            font.pixelSize: Theme.textSmall
        }
        Row {
            id: actions
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
            SecondaryButton { objectName: info.objectName + "Left"; visible: info.arrows; width: Theme.touch * 1.6; iconName: Theme.iconBack; enabled: info.leftOn; onClicked: info.goBack() }
            PrimaryButton { objectName: info.objectName + "Close"; width: parent.width - (info.arrows ? 2 * (Theme.touch * 1.6 + Theme.gap) : 0); text: info.closeText; onClicked: info.close() }
            SecondaryButton { objectName: info.objectName + "Right"; visible: info.arrows; width: Theme.touch * 1.6; iconName: Theme.iconChevron; enabled: info.rightOn; onClicked: info.goNext() }
        }
    }
}
