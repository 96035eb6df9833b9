import QtQuick
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Home

// What the shell shows over every scene: the header, the settings panel, the no-internet panel and
// the modal loading bar on top.
Item {
    id: root

    required property HomeShell shell
    readonly property Header values: shell.headerValues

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
            Round {
                objectName: "headerBack"
                glyph: "‹"
                onTap: root.shell.OnClickBackButton()
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    text: root.values.Rank.text.length ? root.values.Rank.text : qsTr("Seafarer")
                    color: Theme.paper
                    font.family: Theme.font
                    font.pixelSize: Theme.textBody
                    font.weight: Font.Bold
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
        Round {
            objectName: "headerSettings"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            glyph: "⚙"
            onTap: root.shell.settings.ShowSettingPanel()
        }
    }

    Dim {
        objectName: "settingPanel"
        panel: root.shell.settings.settingPanel
        Card {
            title: qsTr("Settings")
            Toggle { objectName: "settingSound"; label: qsTr("Sound"); on: root.shell.settings.sound; onTap: root.shell.settings.OnClickSoundButton() }
            Toggle { objectName: "settingMusic"; label: qsTr("Music"); on: root.shell.settings.music; onTap: root.shell.settings.OnClickMusicButton() }
            Toggle { objectName: "settingVibration"; label: qsTr("Vibration"); on: root.shell.settings.vibration; onTap: root.shell.settings.OnClickVibrationButton() }
            Pill { objectName: "settingClose"; text: qsTr("Done"); onTap: root.shell.settings.OnClickSettingPanel() }
        }
    }

    Dim {
        objectName: "quizAttemptError"
        panel: root.shell.QuizAttemptErrorPopup
        Card {
            title: qsTr("Attempts not sent")
            Body { text: root.shell.QuizAttemptErrorPopupMessage.text }
            Pill { objectName: "quizAttemptErrorOk"; text: qsTr("OK"); onTap: root.shell.OnClickokbtnofquizattempterror() }
        }
    }

    Dim {
        objectName: "noInternetPanel"
        panel: root.shell.noInternet.NoInternetPanel
        Card {
            title: root.shell.noInternet.NoInternetPanelHeading.text
            Body {
                objectName: "noInternetText"
                text: root.shell.noInternet.NoInternetPanelText.text
            }
            Pill { objectName: "noInternetRetry"; text: qsTr("Try Again"); onTap: root.shell.noInternet.OnClickTryAgain() }
            Pill { objectName: "noInternetClose"; text: qsTr("Close"); quiet: true; onTap: root.shell.noInternet.OnClickNoInternetPanel() }
        }
    }

    Rectangle {
        objectName: "loadingBar"
        anchors.fill: parent
        visible: root.shell.LoadingBar.active
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
        Spinner {
            anchors.centerIn: parent
            width: 140
            height: 140
        }
    }

    component Dim: Rectangle {
        property Panel panel
        default property alias content: holder.data
        anchors.fill: parent
        visible: panel.active
        opacity: panel.opacity
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
        Item { id: holder; anchors.fill: parent }
    }
    component Card: Rectangle {
        property string title
        default property alias items: column.data
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 860)
        height: column.height + 2 * Theme.margin
        radius: Theme.radius
        color: Theme.white
        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap
            Text {
                width: parent.width
                text: parent.parent.title
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: Theme.ink
                font.family: Theme.font
                font.pixelSize: Theme.textLarge
                font.weight: Font.Bold
            }
        }
    }
    component Body: Text {
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.inkSoft
        font.family: Theme.font
        font.pixelSize: Theme.textBody
    }
    component Pill: Rectangle {
        property string text
        property bool quiet: false
        signal tap()
        width: parent ? parent.width : 0
        height: Theme.touch
        radius: height / 2
        color: quiet ? Theme.paper : Theme.amber
        Text {
            anchors.centerIn: parent
            text: parent.text
            color: Theme.navyDeep
            font.family: Theme.font
            font.pixelSize: Theme.textBody
            font.weight: Font.Bold
        }
        MouseArea { anchors.fill: parent; onClicked: parent.tap() }
    }
    component Toggle: Rectangle {
        property string label
        property bool on
        signal tap()
        width: parent ? parent.width : 0
        height: Theme.touch
        radius: Theme.radiusSmall
        color: Theme.paper
        Text {
            x: 32
            anchors.verticalCenter: parent.verticalCenter
            text: parent.label
            color: Theme.ink
            font.family: Theme.font
            font.pixelSize: Theme.textBody
        }
        Rectangle {
            anchors.right: parent.right
            anchors.rightMargin: 32
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 76
            radius: 38
            color: parent.on ? Theme.green : Theme.line
            Rectangle {
                width: 64
                height: 64
                radius: 32
                y: 6
                x: parent.parent.on ? parent.width - width - 6 : 6
                color: Theme.white
            }
            Text {
                anchors.centerIn: parent
                text: parent.parent.on ? qsTr("ON") : qsTr("OFF")
                color: Theme.navyDeep
                font.family: Theme.font
                font.pixelSize: 24
                font.weight: Font.Bold
            }
        }
        MouseArea { anchors.fill: parent; onClicked: parent.tap() }
    }
    component Round: Rectangle {
        property string glyph
        signal tap()
        width: Theme.touch
        height: Theme.touch
        radius: width / 2
        color: Theme.navyLight
        Text {
            anchors.centerIn: parent
            text: parent.glyph
            color: Theme.paper
            font.pixelSize: 64
        }
        MouseArea { anchors.fill: parent; onClicked: parent.tap() }
    }
}
