import QtQuick
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.State
import Keelmark.Home

// The component that this file's loader makes reaches its ids: the engine allows it, qmllint cannot
// check it, and in Qt 6.4 a loader cannot make a bound component.
// qmllint disable unqualified

// The shell's header over every scene: the way back, the player's name, rank and credits, and the
// settings. Drawn under every pop-up, so that what is modal shields it as well.
Item {
    id: root

    required property HomeShell shell
    // The player's picture, as the server or an upload gave it.
    property Picture avatar: null
    readonly property Header values: shell.headerValues

    height: 190
    // The corner left of the home and settings buttons where the screenshot buttons stand when they
    // show: one button, or two once opened out.
    readonly property ScreenshotBar screenshots: shell.screenshots
    readonly property ScreenshotButtons shownGroup: !screenshots ? null
                                      : screenshots.ScreenSS.shown ? screenshots.ScreenSS
                                      : screenshots.landScreenShot.shown ? screenshots.landScreenShot
                                      : screenshots.leaderboardlandScreenShot.shown ? screenshots.leaderboardlandScreenShot : null
    readonly property real screenshotCorner: !shownGroup ? 0
                                             : shownGroup.close.visible ? 2 * Theme.touch + Theme.gapSmall + Theme.gap
                                             : Theme.touch + Theme.gap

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
                // Beside the way back: the room of the name, rank and credits, clear of the home and
                // settings buttons and of the screenshot corner. The picture stands there only where
                // it leaves room for a name; a long name is cut short.
                readonly property real room: width - 2 * Theme.margin - 2 * (Theme.touch + Theme.gap) - root.screenshotCorner
                                             - (homeButton.visible ? Theme.touch + Theme.gap : 0)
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
                    Rectangle {
                        id: avatarFrame
                        anchors.verticalCenter: parent.verticalCenter
                        visible: header.room - width - Theme.gap >= 200
                        width: 112
                        height: width
                        radius: width / 2
                        color: Theme.navy
                        Text {
                            anchors.centerIn: parent
                            text: "person"
                            font.family: Theme.icons
                            font.pixelSize: 72
                            color: Theme.sky
                        }
                        Image {
                            objectName: "headerPicture"
                            anchors.fill: parent
                            visible: status === Image.Ready
                            source: root.avatar ? root.avatar.source : ""
                            fillMode: Image.PreserveAspectCrop
                            sourceSize.width: 112
                            asynchronous: true
                            cache: false
                        }
                        RoundedCorners { radius: avatarFrame.radius; color: Theme.navyDeep }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: header.room - (avatarFrame.visible ? avatarFrame.width + Theme.gap : 0)
                        Text {
                            objectName: "headerName"
                            visible: text.length > 0
                            text: root.values.UserName.text
                            width: parent.width
                            // A long one shrinks first; only what still does not fit is cut short.
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.textTiny
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: Theme.paper
                            font.family: Theme.font
                            font.pixelSize: Theme.textBody
                            font.weight: Font.Bold
                        }
                        Text {
                            text: root.values.Rank.text.length ? root.values.Rank.text : qsTr("Seafarer")
                            width: parent.width
                            // A long one shrinks first; only what still does not fit is cut short.
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.textTiny
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            color: Theme.sky
                            font.family: Theme.font
                            font.pixelSize: Theme.textSmall
                        }
                        Text {
                            objectName: "headerCredits"
                            text: root.values.HeaderTotalcreditsText.text.length
                                  ? qsTr("%1 credits").arg(root.values.HeaderTotalcreditsText.text) : qsTr("No credits yet")
                            width: parent.width
                            // A long one shrinks first; only what still does not fit is cut short.
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: Theme.textTiny
                            elide: Text.ElideRight
                            color: Theme.sky
                            font.family: Theme.font
                            font.pixelSize: Theme.textSmall
                        }
                    }
                }
                IconButton {
                    id: homeButton
                    objectName: "headerHome"
                    button: root.values.homeBtn
                    anchors.right: settingsButton.left
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    dark: true
                    iconName: "home"
                    onClicked: root.shell.OnClickHomeButton()
                }
                IconButton {
                    id: settingsButton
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
}
