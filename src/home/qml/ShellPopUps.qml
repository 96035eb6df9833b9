import QtQuick
import Keelmark.Ui
import Keelmark.Home

// The components that this file's loaders make reach its ids: the engine allows it, qmllint cannot
// check it, and in Qt 6.4 a loader cannot make a bound component.
// qmllint disable unqualified

// The shell's pop-ups over every scene: settings, leaving, signing out, the unsent attempts, the
// fetch of game data and the no-internet panel. Each is made when first shown.
Item {
    id: root

    required property HomeShell shell
    // A level scene is showing, not the home scene.
    property bool inLevel: false

    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.shell.settings.settingPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "settingPanel"
                panel: root.shell.settings.settingPanel
                title: qsTr("Settings")
                Switch { objectName: "settingSound"; checkable: false; text: qsTr("Sound"); checked: root.shell.settings.flags.isSound > 0; onClicked: root.shell.settings.OnClickSoundButton() }
                Switch { objectName: "settingMusic"; checkable: false; text: qsTr("Music"); checked: root.shell.settings.flags.isMusic > 0; onClicked: root.shell.settings.OnClickMusicButton() }
                Switch { objectName: "settingVibration"; checkable: false; text: qsTr("Vibration"); checked: root.shell.settings.flags.IsVibration > 0; onClicked: root.shell.settings.OnClickVibrationButton() }
                SecondaryButton { objectName: "settingEditProfile"; visible: !root.shell.Loginpanel.active; text: qsTr("Edit Profile"); onClicked: { root.shell.settings.OnClickSettingPanel(); root.shell.ShowEditProfile() } }
                SecondaryButton { objectName: "settingChangePassword"; visible: !root.shell.Loginpanel.active; text: qsTr("Change Password"); onClicked: { root.shell.settings.OnClickSettingPanel(); root.shell.ShowChangePasswordPanel() } }
                SecondaryButton { objectName: "settingDeleteAccount"; visible: !root.shell.Loginpanel.active; text: qsTr("Delete Account"); onClicked: { root.shell.settings.OnClickSettingPanel(); root.shell.ShowDeleteAccount() } }
                SecondaryButton { objectName: "settingSignOut"; visible: root.inLevel && !root.shell.Loginpanel.active; text: qsTr("Sign Out"); onClicked: { root.shell.settings.OnClickSettingPanel(); root.shell.ShowLevelSignOutPanel() } }
                actions: PrimaryButton { objectName: "settingClose"; text: qsTr("Done"); onClicked: root.shell.settings.OnClickSettingPanel() }
            }
        }
    }

    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.shell.quitConfirmPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "quitConfirm"
                panel: root.shell.quitConfirmPanel
                title: root.inLevel ? qsTr("Leave this voyage?") : qsTr("Leave Keelmark?")
                body: root.inLevel ? qsTr("The question in front of you counts as skipped, and the voyage is saved as it stands.")
                                   : qsTr("Your progress is saved on this device.")
                actions: [
                    SecondaryButton { objectName: "quitNo"; text: qsTr("Stay"); onClicked: root.shell.OnClickQuitReady() },
                    PrimaryButton { objectName: "quitYes"; destructive: true; text: qsTr("Leave"); onClicked: root.shell.onClickYesQuitButton() }
                ]
            }
        }
    }

    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.shell.levelSignOutPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "levelSignOutConfirm"
                panel: root.shell.levelSignOutPanel
                title: qsTr("Sign out?")
                body: qsTr("The question in front of you counts as skipped and the voyage is saved as it stands before you are signed out.")
                actions: [
                    SecondaryButton { objectName: "levelSignOutNo"; text: qsTr("Stay"); onClicked: root.shell.HideLevelSignOutPanel() },
                    PrimaryButton { objectName: "levelSignOutYes"; destructive: true; text: qsTr("Sign Out"); onClicked: root.shell.OnClickSignOutButton() }
                ]
            }
        }
    }

    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.shell.CinfirmSyncProfile.active
        sourceComponent: Component {
            PopUp {
                objectName: "confirmSync"
                panel: root.shell.CinfirmSyncProfile
                title: qsTr("Unsent attempts")
                bodyLabel: root.shell.CinfirmSyncProfileText
                actions: [
                    SecondaryButton { objectName: "confirmSyncLater"; text: qsTr("Later"); onClicked: root.shell.HideCinfirmSyncProfile() },
                    PrimaryButton { objectName: "confirmSyncSend"; text: qsTr("Submit"); onClicked: root.shell.OnClickConfirmSync() }
                ]
            }
        }
    }

    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.shell.NoNetForSyncPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "noNetForSync"
                panel: root.shell.NoNetForSyncPanel
                title: qsTr("Unsent attempts")
                bodyLabel: root.shell.NoNetForSyncText
                actions: PrimaryButton { objectName: "noNetForSyncOk"; text: qsTr("OK"); onClicked: root.shell.HideNoNetForSyncProfile() }
            }
        }
    }

    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.shell.QuizAttemptErrorPopup.active
        sourceComponent: Component {
            PopUp {
                objectName: "quizAttemptError"
                panel: root.shell.QuizAttemptErrorPopup
                title: qsTr("Attempts not sent")
                bodyLabel: root.shell.QuizAttemptErrorPopupMessage
                actions: PrimaryButton { objectName: "quizAttemptErrorOk"; text: qsTr("OK"); onClicked: root.shell.OnClickokbtnofquizattempterror() }
            }
        }
    }

    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.shell.QuizDataFetchPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "quizDataFetch"
                panel: root.shell.QuizDataFetchPanel
                title: qsTr("This voyage could not start")
                body: qsTr("Its questions could not be read on this device. Fetch your game data from the server again, or go back to the voyages.")
                actions: [
                    SecondaryButton { objectName: "quizDataFetchClose"; text: qsTr("Back"); onClicked: root.shell.HideQuizDataFetchPanel() },
                    PrimaryButton { objectName: "quizDataFetchRetry"; text: qsTr("Fetch again"); onClicked: root.shell.OnClickFetchQuizData() }
                ]
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.shell.QuizFetchNoNetPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "quizFetchNoNet"
                panel: root.shell.QuizFetchNoNetPanel
                title: qsTr("No Internet Connection!")
                body: qsTr("The game data can only be fetched online. Connect to the internet and try again.")
                actions: [
                    SecondaryButton { objectName: "quizFetchNoNetClose"; text: qsTr("Back"); onClicked: root.shell.HideQuizDataFetchPanel() },
                    PrimaryButton { objectName: "quizFetchNoNetRetry"; text: qsTr("Try Again"); onClicked: root.shell.OnClickFetchQuizData() }
                ]
            }
        }
    }

    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.shell.noInternet.NoInternetPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "noInternetPanel"
                panel: root.shell.noInternet.NoInternetPanel
                titleLabel: root.shell.noInternet.NoInternetPanelHeading
                BodyText {
                    objectName: "noInternetText"
                    label: root.shell.noInternet.NoInternetPanelText
                }
                actions: [
                    SecondaryButton { objectName: "noInternetClose"; text: qsTr("Close"); onClicked: root.shell.noInternet.OnClickNoInternetPanel() },
                    PrimaryButton { objectName: "noInternetRetry"; text: qsTr("Try Again"); onClicked: root.shell.noInternet.OnClickTryAgain() }
                ]
            }
        }
    }

    // A retry from the no-internet panel can announce its success: drawn over that panel.
    Loader {
        anchors.fill: parent
        // Made when first shown: the start of the app makes only what it shows.
        active: root.shell.confirmRegisterPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "confirmRegister"
                panel: root.shell.confirmRegisterPanel
                mark: "right"
                bodyLabel: root.shell.RegContratsText
                actions: PrimaryButton { objectName: "confirmRegisterClose"; text: qsTr("OK"); onClicked: root.shell.HideShowConfirmRegisterPanel() }
            }
        }
    }
}
