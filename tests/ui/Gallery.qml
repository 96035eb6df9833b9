import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Keelmark.Platform
import Keelmark.Ui

// Every shared control in its states, one page at a time, on the reference phone's canvas.
Window {
    id: window

    required property Panel panel
    required property Panel notePanel
    required property Field noteField
    required property Button mainButton
    required property Field userField
    required property Field passwordField
    required property Field emailField
    required property Label errorLabel
    required property Choice portChoice
    required property Picture progress
    required property Rows voyages

    // "buttons", "toggles", "form", "list", "popup" or "layers".
    property string page: "buttons"
    property bool layerLoaded: true
    property bool layerCovered: false
    property int mainClicks: 0
    property int behindClicks: 0
    property int coverClicks: 0
    property int accepts: 0
    property int nextClicks: 0
    property int noteSends: 0

    width: 886
    height: 1920
    visible: true
    color: Theme.navyDeep

    Item {
        id: canvas
        width: 886
        height: 1920

        // Buttons in their states, on navy.
        Rectangle {
            anchors.fill: parent
            visible: window.page === "buttons"
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.navy }
                GradientStop { position: 1.0; color: Theme.navyDeep }
            }

            ColumnLayout {
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Heading { text: "Buttons"; dark: true }
                PrimaryButton {
                    objectName: "main"
                    button: window.mainButton
                    onClicked: window.mainClicks++
                }
                PrimaryButton { text: "Pressed"; down: true }
                RowLayout {
                    spacing: Theme.gap
                    PrimaryButton { text: "Disabled"; enabled: false }
                    PrimaryButton { text: "Start"; iconName: "play_arrow" }
                }
                PrimaryButton {
                    text: "A main action with a long name wraps onto a second line"
                    implicitHeight: Math.max(Theme.control, contentItem.implicitHeight + 2 * Theme.gap)
                }
                SecondaryButton { text: "Single sign-on"; dark: true }
                RowLayout {
                    spacing: Theme.gap
                    SecondaryButton { text: "Cancel" }
                    SecondaryButton { text: "Pressed"; down: true }
                }
                SecondaryButton { text: "Disabled"; enabled: false }
                TextButton { text: "New on board? Sign Up"; dark: true; Layout.alignment: Qt.AlignHCenter }
                RowLayout {
                    spacing: Theme.gap
                    Layout.alignment: Qt.AlignHCenter
                    IconButton { iconName: Theme.iconBack; dark: true }
                    IconButton { iconName: Theme.iconMenu; dark: true; down: true }
                    IconButton { iconName: "play_arrow"; fill: Theme.sky; color: Theme.white }
                    IconButton { iconName: "replay"; fill: Theme.amber; color: Theme.white; down: true }
                    IconButton { iconName: "person"; dark: true; enabled: false }
                }

                Card {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gap
                    implicitHeight: onPaper.implicitHeight + 2 * padding

                    ColumnLayout {
                        id: onPaper
                        width: parent.width
                        spacing: Theme.gap

                        Heading { text: "On paper"; level: 2 }
                        BodyText { text: "The same buttons on a white card."; soft: true }
                        SecondaryButton { text: "Try again" }
                        RowLayout {
                            spacing: Theme.gapSmall
                            TextButton { text: "Forgot password?" }
                            Item { Layout.fillWidth: true }
                            IconButton { iconName: Theme.iconClose }
                            IconButton { iconName: "info"; color: Theme.sky }
                        }
                    }
                }
            }
        }

        // Toggles, progress, marks and text.
        Rectangle {
            anchors.fill: parent
            visible: window.page === "toggles"
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.navy }
                GradientStop { position: 1.0; color: Theme.navyDeep }
            }

            ColumnLayout {
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Card {
                    Layout.fillWidth: true
                    implicitHeight: toggles.implicitHeight + 2 * padding

                    ColumnLayout {
                        id: toggles
                        width: parent.width
                        spacing: Theme.gapSmall

                        Heading { text: "Settings"; level: 2 }
                        Switch { text: "Sound effects"; checked: true }
                        Switch { text: "Vibrate when a defect is missed on the photo" }
                        Switch { text: "Offline only"; checked: true; enabled: false }
                        Switch { text: "Pressed"; down: true }
                        CheckBox { text: "Remember me"; checked: true }
                        CheckBox { text: "Show hints" }
                    }
                }

                Heading { text: "Progress"; level: 2; dark: true }
                ProgressBar { picture: window.progress }
                ProgressBar { value: 0.62; color: Theme.amber }
                ProgressBar { value: 0 }
                RowLayout {
                    spacing: Theme.gap
                    ProgressRing {
                        value: 0.72
                        text: "72%"
                        textColor: Theme.white
                        trackColor: Theme.navyLine
                        size: 170
                    }
                    ProgressRing {
                        value: 0.3
                        text: "3 / 10"
                        textColor: Theme.white
                        color: Theme.amber
                        trackColor: Theme.navyLine
                        size: 170
                    }
                    Item { Layout.fillWidth: true }
                    Spinner { Layout.preferredWidth: 120; Layout.preferredHeight: 120 }
                }
                RowLayout {
                    spacing: Theme.gap
                    AnswerMark { correct: true; size: 130 }
                    AnswerMark { correct: false; size: 130 }
                    BodyText { dark: true; soft: true; text: "Right and wrong differ by shape as well as colour." }
                }
                BodyText {
                    dark: true
                    text: "A long line of running text wraps inside its column instead of being cut off at the edge of the screen, whatever its length."
                }
                BodyText { dark: true; soft: true; text: "<b>Outside</b> text is never markup." }
            }
        }

        // A sign-in form on a card.
        Rectangle {
            anchors.fill: parent
            visible: window.page === "form"
            gradient: Gradient {
                GradientStop { position: 0.0; color: Theme.navy }
                GradientStop { position: 1.0; color: Theme.navyLight }
            }

            ColumnLayout {
                x: Theme.margin
                y: Theme.margin * 2
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Heading { text: "Keelmark"; dark: true; horizontalAlignment: Text.AlignHCenter }
                BodyText {
                    text: "Find the deficiency before the inspector does"
                    dark: true
                    soft: true
                    horizontalAlignment: Text.AlignHCenter
                }

                Card {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gap
                    implicitHeight: form.implicitHeight + 2 * padding

                    ColumnLayout {
                        id: form
                        width: parent.width
                        spacing: Theme.gap

                        FormField {
                            objectName: "user"
                            title: "Username"
                            field: window.userField
                            onAccepted: window.accepts++
                        }
                        FormField {
                            objectName: "password"
                            title: "Password"
                            field: window.passwordField
                            errorLabel: window.errorLabel
                        }
                        FormField { objectName: "email"; title: "Email"; field: window.emailField }
                        RowLayout {
                            spacing: Theme.gap
                            FormField { title: "Age"; kind: "number"; text: "27" }
                            FormField { title: "Phone"; kind: "phone"; enabled: false; placeholder: "+44" }
                        }
                        DropDown {
                            objectName: "port"
                            title: "Home port"
                            choice: window.portChoice
                        }
                        PrimaryButton { text: "Sign In" }
                    }
                }
            }
        }

        // An information page with a list of voyages, and a pop-up over it.
        Page {
            anchors.fill: parent
            visible: window.page === "list" || window.page === "popup"
            title: "Deck Inspection"
            subtitle: "2 of 5 voyages cleared"
            color: Theme.navyLight
            actions: IconButton { iconName: "person"; dark: true }

            ProgressBar { value: 0.4 }
            CardList {
                Layout.fillWidth: true
                Layout.preferredHeight: 1500
                Layout.leftMargin: -leftMargin
                Layout.rightMargin: -rightMargin
                dark: true
                model: window.voyages
                sectionRole: "part"
                delegate: ListRow {
                    required property string name
                    required property string detail
                    required property string status
                    objectName: name
                    text: name
                    subtitle: detail
                    iconName: status === "done" ? Theme.iconRight : status === "retry" ? "replay" : "play_arrow"
                    iconColor: status === "done" ? Theme.right : status === "retry" ? Theme.amber : Theme.sky
                    chevron: status !== "done"
                    onClicked: window.behindClicks++

                    Text {
                        visible: status === "done"
                        text: "star"
                        font.family: Theme.icons
                        font.pixelSize: Theme.iconSize
                        color: Theme.amber
                    }
                }
            }
        }

        // A drop-down on a loaded page, and a later page that can cover it.
        Rectangle {
            anchors.fill: parent
            visible: window.page === "layers"
            color: Theme.navy

            MouseArea {
                anchors.fill: parent
                onClicked: window.behindClicks++
            }
            Loader {
                anchors.fill: parent
                active: window.layerLoaded
                sourceComponent: Component {
                    Item {
                        DropDown {
                            objectName: "berth"
                            x: Theme.margin
                            y: Theme.margin
                            width: 600
                            options: ["North quay", "South quay", "Dry dock"]
                        }
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                visible: window.layerCovered
                color: Theme.navyLight

                MouseArea {
                    anchors.fill: parent
                    onClicked: window.coverClicks++
                }
            }
        }

        PopUp {
            objectName: "popup"
            panel: window.panel
            mark: "right"
            title: "Well spotted!"
            body: "A cleat has lost its rubber washer, and the coaming plate is wasted through."

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: credits.implicitHeight + 2 * Theme.gap
                radius: Theme.radiusSmall
                color: Theme.skyPale

                RowLayout {
                    id: credits
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    BodyText { text: "Credits earned: 9"; font.pixelSize: Theme.textSmall }
                    BodyText { text: "Voyage credits: 24"; font.pixelSize: Theme.textSmall; horizontalAlignment: Text.AlignRight }
                }
            }

            actions: [
                SecondaryButton { objectName: "review"; text: "Review" },
                PrimaryButton { objectName: "next"; text: "Next"; onClicked: window.nextClicks++ }
            ]
        }

        // A pop-up with a field of its own, which takes the cursor when it opens.
        PopUp {
            objectName: "notePopup"
            panel: window.notePanel
            title: "Add a note"
            cursor: note
            FormField { id: note; objectName: "note"; title: "Note"; field: window.noteField }
            actions: PrimaryButton { text: "Send"; onClicked: window.noteSends++ }
        }
    }
}
