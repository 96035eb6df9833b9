import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.State
import Keelmark.Home

// The components that this file's loaders make reach its ids: the engine allows it, qmllint cannot
// check it, and in Qt 6.4 a loader cannot make a bound component.
// qmllint disable unqualified

// The player's standing over every scene: the profile page with its scorecards, the leaderboard,
// feedback and the update prompts. Each is made when first shown.
Item {
    id: root

    required property PlayerPanels player
    readonly property UserProfile profile: player.profile
    readonly property Leaderboard board: player.board
    // The leaderboard lays itself out as its watcher finds the device held.
    readonly property bool wide: board.leadmodenum === 2
    // The figures of a leaderboard row, named once for both of its layouts: upright the attempts and the
    // time stand under the name after their icons and the credits take a column; turned, each figure
    // takes a column under its icon and title.
    readonly property var leadFigures: [
        { role: "credits", name: "Credits", icon: "stars", title: qsTr("Credits"), underName: false },
        { role: "attempts", name: "Attempts", icon: "replay", title: qsTr("Attempts"), underName: true },
        { role: "duration", name: "Time", icon: "timer", title: qsTr("Time"), underName: true }
    ]
    readonly property int leadFigureWidth: 190
    // The player's own picture, and the share of an invitation.
    property Picture avatarPicture: null
    property NativeScreenshotShareUsingFileProvider share: null
    // The shell's header stays above the pages.
    property real headerHeight: 0

    // The figures of a scorecard row, named once for its headings and its columns. The scorecard of a
    // volume gives the credits and the bonus in one column (`joint`), the other two in a column each.
    readonly property var scoreFigures: [
        { role: "rowCredits", name: "Credits", title: qsTr("Credits"), width: 120, joint: false },
        { role: "rowCredits", name: "Credits", title: qsTr("Credits : bonus"), width: 210, joint: true },
        { role: "rowBonus", name: "Bonus", title: qsTr("Bonus"), width: 100, joint: false },
        { role: "rowTime", name: "Time", title: qsTr("Time"), width: 100 },
        { role: "rowAttempts", name: "Attempts", title: qsTr("Tries"), width: 70 }
    ]

    // A scorecard row: its status, level, figures and whether it waits to be sent. The headings stand
    // over the same places.
    component ScoreRow: Rectangle {
        id: scoreRow
        property string rowLevel
        property string rowCredits
        property string rowBonus
        property string rowTime
        property string rowAttempts
        property string rowStatus: ""
        property bool rowUnsent: false
        property bool rowShaded: false
        property bool joint: false
        property bool withStatus: false
        // The column of the unsent mark; the earlier scorecard has none to show.
        property bool withUnsent: true
        // A heading row names the columns instead.
        property bool heading: false
        width: parent ? parent.width : 0
        height: scoreRow.heading ? 60 : 120
        radius: Theme.radius / 2
        color: scoreRow.heading ? "transparent" : scoreRow.rowShaded ? Theme.skyPale : Theme.white
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gapSmall
            anchors.rightMargin: Theme.gapSmall
            spacing: Theme.gapSmall
            Text {
                visible: scoreRow.withStatus
                Layout.preferredWidth: Theme.iconSmall
                text: scoreRow.heading || scoreRow.rowStatus.length === 0 ? "" : scoreRow.rowStatus === "Completed" ? "check_circle" : scoreRow.rowStatus === "Progess" ? "timelapse" : "radio_button_unchecked"
                color: scoreRow.rowStatus === "Completed" ? Theme.green : scoreRow.rowStatus === "Progess" ? Theme.amber : Theme.inkFaint
                font.family: Theme.icons
                font.pixelSize: Theme.iconSmall
            }
            Text {
                Layout.fillWidth: true
                text: scoreRow.heading ? qsTr("Level") : scoreRow.rowLevel
                textFormat: Text.PlainText
                // On a phone's card a voyage's name takes two lines.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: scoreRow.heading ? Theme.inkSoft : Theme.ink
                font.family: Theme.font
                font.pixelSize: scoreRow.heading ? Theme.textTiny : Theme.textSmall
                font.weight: Font.Bold
            }
            Repeater {
                model: root.scoreFigures.filter(figure => figure.joint === undefined || figure.joint === scoreRow.joint)
                delegate: Text {
                    required property var modelData
                    objectName: scoreRow.objectName + modelData.name
                    Layout.preferredWidth: modelData.width
                    horizontalAlignment: Text.AlignRight
                    text: scoreRow.heading ? modelData.title : scoreRow[modelData.role]
                    textFormat: Text.PlainText
                    color: scoreRow.heading || modelData.role === "rowBonus" ? Theme.inkSoft : Theme.ink
                    font.family: Theme.font
                    font.pixelSize: scoreRow.heading ? Theme.textTiny : Theme.textSmall
                    font.weight: scoreRow.heading ? Font.Bold : Font.Normal
                }
            }
            Text {
                visible: scoreRow.withUnsent
                Layout.preferredWidth: Theme.iconSmall
                text: scoreRow.rowUnsent && !scoreRow.heading ? "cloud_upload" : ""
                color: Theme.amber
                font.family: Theme.icons
                font.pixelSize: Theme.iconSmall
            }
        }
    }

    // The profile page.
    Loader {
        anchors.fill: parent
        anchors.topMargin: root.headerHeight
        active: root.profile.Profile.active
        sourceComponent: Component {
            Page {
                objectName: "profilePage"
                title: qsTr("Profile")
                onBack: root.profile.OffProfilePanel()
                Card {
                    Layout.fillWidth: true
                    Column {
                        width: parent.width
                        spacing: Theme.gapSmall
                        Row {
                            width: parent.width
                            spacing: Theme.gap
                            Rectangle {
                                width: 200; height: 200; radius: 100; clip: true; color: Theme.skyPale
                                Text { anchors.centerIn: parent; text: "person"; font.family: Theme.icons; font.pixelSize: 120; color: Theme.sky }
                                Image {
                                    objectName: "profilePicture"
                                    anchors.fill: parent
                                    visible: status === Image.Ready
                                    source: root.avatarPicture ? root.avatarPicture.source : ""
                                    fillMode: Image.PreserveAspectCrop
                                    sourceSize.width: 200
                                    cache: false
                                }
                                RoundedCorners { radius: 100; color: Theme.white }
                            }
                            SecondaryButton {
                                objectName: "profileChangePicture"
                                width: parent.width - 200 - Theme.gap
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Change picture")
                                onClicked: root.player.avatar.ShowUploadImgPanel()
                            }
                        }
                        Heading { objectName: "profileName"; level: 2; label: root.profile.Name; visible: root.profile.Name.text.length > 0 }
                        BodyText { objectName: "profileRank"; width: parent.width; label: root.profile.Rank; soft: true }
                        BodyText {
                            objectName: "profileTotal"
                            width: parent.width
                            text: qsTr("Credits: %1    Volumes cleared: %2").arg(root.profile.TotalCredits.text).arg(root.profile.VolumesCleared.text)
                        }
                        BodyText {
                            objectName: "profileBest"
                            width: parent.width
                            text: qsTr("Best: %1 credits, %2 bonus, level %3 of %4").arg(root.profile.BestScore.text)
                                  .arg(root.profile.Bestbonus.text).arg(root.profile.BestLevel.text).arg(root.profile.BestVolname.text)
                        }
                    }
                }
                // The sync control: attempts that wait to be sent, and a tap sends them; or all sent.
                ListRow {
                    objectName: "profileSync"
                    readonly property bool waiting: root.profile.upload.EnableSync.visible
                    Layout.fillWidth: true
                    visible: waiting || root.profile.upload.DisableSync.visible
                    enabled: waiting
                    // Sent is a state to read, not a control out of use.
                    opacity: 1
                    iconName: waiting ? "cloud_upload" : "cloud_done"
                    iconColor: waiting ? Theme.amber : Theme.green
                    text: waiting ? qsTr("Attempts waiting to be sent") : qsTr("All attempts sent")
                    subtitle: waiting ? qsTr("Tap to send them to the server now.") : qsTr("Your results are on the server.")
                    chevron: waiting
                    onClicked: root.profile.upload.OnlineOrOfflinePopup()
                }
                Row {
                    Layout.fillWidth: true
                    spacing: Theme.gap
                    Repeater {
                        model: root.profile.volumes
                        delegate: Card {
                            id: volumeCard
                            required property string name
                            required property string credits
                            required property real ring
                            required property bool complete
                            width: (parent.width - 2 * Theme.gap) / 3
                            Column {
                                width: parent.width
                                spacing: Theme.gapSmall
                                ProgressRing { anchors.horizontalCenter: parent.horizontalCenter; size: 160; value: volumeCard.ring; color: volumeCard.complete ? Theme.green : Theme.sky; text: volumeCard.credits }
                                // Room for two lines in every card, so that a long name wraps and the cards
                                // stay level. (A text of fixed height elides what would fit on two lines.)
                                Item {
                                    width: parent.width
                                    height: 2 * volumeName.fontInfo.pixelSize * 1.3
                                    Text {
                                        id: volumeName
                                        width: parent.width
                                        text: volumeCard.name
                                        textFormat: Text.PlainText
                                        horizontalAlignment: Text.AlignHCenter
                                        wrapMode: Text.WordWrap
                                        maximumLineCount: 2
                                        elide: Text.ElideRight
                                        color: Theme.ink
                                        font.family: Theme.font
                                        font.pixelSize: Theme.textTiny
                                    }
                                }
                            }
                        }
                    }
                }
                DropDown {
                    objectName: "profileVolume"
                    Layout.fillWidth: true
                    title: qsTr("Volume")
                    choice: root.profile.dropdown
                    onActivated: function(index) { root.profile.OnSelectionOption(index) }
                }
                Heading { objectName: "profileVolumeName"; level: 3; label: root.profile.Dp.volNameText }
                Column {
                    objectName: "profileRows"
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    ScoreRow { objectName: "profileHeadings"; heading: true; withStatus: true }
                    Repeater {
                        model: root.profile.Dp.levels
                        delegate: ScoreRow {
                            required property int index
                            required property string levelText
                            required property string creditsText
                            required property string bonusText
                            required property string timeTakenText
                            required property string attempText
                            required property bool syncup
                            required property string status
                            objectName: "profileRow" + index
                            rowLevel: levelText; rowCredits: creditsText; rowBonus: bonusText; rowTime: timeTakenText
                            rowAttempts: attempText; rowUnsent: syncup; rowShaded: index % 2 === 1
                            rowStatus: status
                            withStatus: true
                        }
                    }
                }
                PrimaryButton { objectName: "profileLeaderboard"; Layout.fillWidth: true; text: qsTr("Leaderboard"); onClicked: root.board.ShowLeaderboardPanel() }
                SecondaryButton {
                    objectName: "profileInvite"
                    visible: root.share !== null
                    Layout.fillWidth: true
                    text: qsTr("Invite a shipmate")
                    onClicked: root.share.OnShareButtonClick()
                }
                SecondaryButton {
                    objectName: "profileEarlier"
                    visible: root.profile.OldUserBestScorePanel.active
                    Layout.fillWidth: true
                    text: qsTr("Earlier scorecard")
                    onClicked: root.player.earlier.ShowEarlierScorePanel()
                }
            }
        }
    }

    // The leaderboard: one set of rows, laid out narrow upright and wide when turned.
    Loader {
        anchors.fill: parent
        anchors.topMargin: root.headerHeight
        active: root.board.leaderboardPanel.active
        sourceComponent: Component {
            Page {
                objectName: "leaderboardPage"
                title: qsTr("Leaderboard")
                onBack: root.board.OnClickLeaderboardPanel()
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    Repeater {
                        model: root.board.volumeOptions
                        delegate: SecondaryButton {
                            required property int volnum
                            required property string name
                            required property bool selected
                            objectName: "leadVolume" + volnum
                            width: (parent.width - Theme.gapSmall) / 2
                            text: name
                            chosen: selected
                            onClicked: root.board.OnclickVolumeSelection(volnum)
                        }
                    }
                }
                Heading { objectName: "leadVolumeName"; level: 3; label: root.board.leadvolName }
                // The organisation arrives escaped; upright its caption is bold.
                BodyText {
                    objectName: "leadOrganisation"
                    label: root.wide ? root.board.LandsLeadOrg : root.board.PortleadOrg
                    visible: text.length > 0
                    textFormat: root.wide ? Text.PlainText : Text.StyledText
                    soft: true
                }
                // The level and rank filters fold away behind their buttons, which name the choice.
                Flow {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    SecondaryButton {
                        objectName: "leadLevelFilter"
                        width: (parent.width - Theme.gapSmall) / 2
                        button: root.board.LevelFilterHeadingButton
                        iconName: root.board.filter.active ? "expand_less" : Theme.iconExpand
                        onClicked: root.board.OnClkLevelFilter()
                    }
                    SecondaryButton {
                        objectName: "leadRankFilter"
                        width: (parent.width - Theme.gapSmall) / 2
                        button: root.board.RankFilterBtn
                        text: qsTr("Rank: %1").arg(root.board.RankText.text)
                        iconName: root.board.portRankFilter.active ? "expand_less" : Theme.iconExpand
                        onClicked: root.board.OnClkRankFilter()
                    }
                }
                Flow {
                    objectName: "leadLevels"
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    visible: root.board.LevelFilterHeadingButton.visible && root.board.filter.active
                    Repeater {
                        model: root.board.levelButtons
                        delegate: SecondaryButton {
                            required property string levNum
                            required property string levName
                            required property bool selected
                            objectName: "leadLevel" + levNum
                            width: (parent.width - 4 * Theme.gapSmall) / 4.01
                            // Upright the strip is narrow: a level shows by its number, every level as "All".
                            text: root.wide ? levName : (levNum === "All" ? qsTr("All") : levNum)
                            chosen: selected
                            onClicked: root.board.leaderboard(levNum)
                        }
                    }
                }
                Flow {
                    objectName: "leadRanks"
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    visible: root.board.RankFilterBtn.visible && root.board.portRankFilter.active
                    Repeater {
                        model: root.board.rankOptions
                        delegate: SecondaryButton {
                            required property int index
                            required property string modelData
                            objectName: "leadRank" + index
                            width: (parent.width - Theme.gapSmall) / 2
                            text: modelData
                            onClicked: root.board.leaderboardForRank(modelData)
                        }
                    }
                }
                BodyText { objectName: "leadRankText"; visible: !root.board.RankFilterBtn.visible; label: root.board.RankText; soft: true }
                // The headings of the figures that stand in columns: upright the credits alone, turned all three.
                RowLayout {
                    objectName: "leadHeadings"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.gap
                    Layout.rightMargin: Theme.gap
                    spacing: Theme.gap
                    Item { Layout.fillWidth: true; implicitHeight: 1 }
                    Repeater {
                        model: root.leadFigures.filter(figure => root.wide || !figure.underName)
                        delegate: Row {
                            id: heading
                            required property var modelData
                            objectName: "leadHeading" + modelData.name
                            Layout.preferredWidth: root.leadFigureWidth
                            layoutDirection: Qt.RightToLeft
                            spacing: Theme.gapSmall / 2
                            // As large as the figures under it.
                            readonly property int size: root.wide ? Theme.textSmall : Theme.textTiny
                            Text { text: heading.modelData.title; color: Theme.inkSoft; font.family: Theme.font; font.pixelSize: heading.size; font.weight: Font.Bold }
                            Text { text: heading.modelData.icon; color: Theme.inkFaint; font.family: Theme.icons; font.pixelSize: heading.size; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                }
                ListView {
                    objectName: "leadRows"
                    Layout.fillWidth: true
                    // It scrolls itself, so only the rows in view are made: 200 rows draw at once.
                    Layout.preferredHeight: 1250
                    clip: true
                    spacing: Theme.gapSmall
                    model: root.board.rows
                    delegate: Rectangle {
                        id: leadRow
                        required property int index
                        required property int position
                        required property string name
                        required property string fullName
                        required property string credits
                        required property string attempts
                        required property string duration
                        required property string picture
                        required property string badge
                        required property bool own
                        objectName: "leadRow" + index
                        width: ListView.view.width
                        height: 130
                        radius: Theme.radius / 2
                        color: own ? Theme.skyPale : Theme.white
                        border.color: own ? Theme.sky : "transparent"
                        border.width: 4
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: Theme.gap
                            anchors.rightMargin: Theme.gap
                            spacing: Theme.gap
                            // Of one width, so that the pictures and names stand in line down the list.
                            Text { Layout.preferredWidth: 60; horizontalAlignment: Text.AlignRight; text: leadRow.position; color: Theme.inkSoft; font.family: Theme.font; font.pixelSize: Theme.textBody; font.weight: Font.Bold }
                            Rectangle {
                                Layout.preferredWidth: 96; Layout.preferredHeight: 96; radius: 48; clip: true; color: Theme.line
                                Image { anchors.fill: parent; source: leadRow.picture; fillMode: Image.PreserveAspectCrop; asynchronous: true; sourceSize.width: 96 }
                            }
                            Column {
                                Layout.fillWidth: true
                                spacing: 4
                                Text {
                                    objectName: "leadName" + leadRow.index
                                    width: parent.width
                                    text: root.wide ? leadRow.fullName : leadRow.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: Theme.ink; font.family: Theme.font; font.pixelSize: Theme.textSmall; font.weight: Font.Bold
                                }
                                Row {
                                    visible: !root.wide
                                    spacing: Theme.gap
                                    Repeater {
                                        model: root.leadFigures.filter(figure => figure.underName)
                                        delegate: Row {
                                            id: under
                                            required property var modelData
                                            spacing: Theme.gapSmall / 2
                                            Text { text: under.modelData.icon; color: Theme.inkFaint; font.family: Theme.icons; font.pixelSize: Theme.textTiny; anchors.verticalCenter: parent.verticalCenter }
                                            Text { objectName: "lead" + under.modelData.name + leadRow.index; text: leadRow[under.modelData.role]; textFormat: Text.PlainText; color: Theme.inkSoft; font.family: Theme.font; font.pixelSize: Theme.textTiny }
                                        }
                                    }
                                }
                            }
                            Text { visible: leadRow.badge.length > 0; text: "\u2605 " + leadRow.badge; textFormat: Text.PlainText; color: Theme.amberDark; font.family: Theme.font; font.pixelSize: Theme.textSmall }
                            Repeater {
                                model: root.leadFigures.filter(figure => root.wide || !figure.underName)
                                delegate: Text {
                                    required property var modelData
                                    objectName: "lead" + modelData.name + (root.wide ? "Wide" : "") + leadRow.index
                                    Layout.preferredWidth: root.leadFigureWidth
                                    horizontalAlignment: Text.AlignRight
                                    text: leadRow[modelData.role]
                                    textFormat: Text.PlainText
                                    color: modelData.role === "credits" ? Theme.ink : Theme.inkSoft
                                    font.family: Theme.font
                                    font.pixelSize: Theme.textSmall
                                    font.weight: modelData.role === "credits" ? Font.Bold : Font.Normal
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The scorecard panel of Volume 1 or 2.
    Loader {
        anchors.fill: parent
        active: root.player.scorecard.userDetailsPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "scorecardPanel"
                panel: root.player.scorecard.userDetailsPanel
                title: qsTr("Scorecard")
                Row {
                    Layout.fillWidth: true
                    spacing: Theme.gap
                    SecondaryButton { objectName: "scorecardVol1"; width: (parent.width - Theme.gap) / 2; text: qsTr("Volume 1"); chosen: root.player.scorecard.card === 1; onClicked: root.player.scorecard.setVol1Card() }
                    SecondaryButton { objectName: "scorecardVol2"; width: (parent.width - Theme.gap) / 2; visible: root.player.scorecard.Volume2FilterButton.visible; text: qsTr("Volume 2"); chosen: root.player.scorecard.card === 2; onClicked: root.player.scorecard.setVol2Card() }
                }
                BodyText { label: root.player.scorecard.TotalCreditsText }
                BodyText { label: root.player.scorecard.TotalBonusCreditsText }
                BodyText { soft: true; text: root.player.scorecard.BestLevelCreditScoreText.text + "   " + root.player.scorecard.BestLevelText.text + "   " + root.player.scorecard.BestVolumeText.text }
                Column {
                    Layout.fillWidth: true
                    spacing: 4
                    ScoreRow { objectName: "scorecardHeadings"; heading: true; joint: true }
                    Repeater {
                        model: root.player.scorecard.rows
                        delegate: ScoreRow {
                            required property int index
                            required property int level
                            required property string time
                            required property string attempts
                            required property string credits
                            required property bool unsent
                            objectName: "scorecardRow" + index
                            rowLevel: qsTr("Level %1").arg(level)
                            rowCredits: credits
                            rowTime: time
                            rowAttempts: attempts
                            rowUnsent: unsent
                            rowShaded: index % 2 === 1
                            joint: true
                        }
                    }
                }
                actions: PrimaryButton { objectName: "scorecardClose"; text: qsTr("Close"); onClicked: root.player.scorecard.HideUserDetailsPanel() }
            }
        }
    }

    // The earlier scorecard.
    Loader {
        anchors.fill: parent
        active: root.player.earlier.EarlierScoreCardPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "earlierPanel"
                panel: root.player.earlier.EarlierScoreCardPanel
                title: qsTr("Earlier scorecard")
                BodyText {
                    objectName: "earlierBest"
                    text: qsTr("Best: %1, level %2, %3 credits, %4 bonus").arg(root.player.earlier.OldScoreCardBestVolText.text)
                          .arg(root.player.earlier.OldScoreCardBestLev.text).arg(root.player.earlier.OldScoreCardBestCredits.text)
                          .arg(root.player.earlier.OldScoreCardBestBonus.text)
                }
                // One to a row: a volume's name and the tick of the chosen one need the card's width
                // on a phone.
                Column {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall
                    Repeater {
                        model: root.player.earlier.volumeChoices
                        delegate: SecondaryButton {
                            required property int volnum
                            required property string name
                            objectName: "earlierVolume" + volnum
                            width: parent.width
                            text: name
                            chosen: root.player.earlier.badge === volnum
                            onClicked: root.player.earlier.GetVolumeForOldScore(volnum)
                        }
                    }
                }
                Heading { level: 3; label: root.player.earlier.OldScoreVolNameText }
                Column {
                    Layout.fillWidth: true
                    spacing: 4
                    ScoreRow { objectName: "earlierHeadings"; heading: true; withUnsent: false }
                    Repeater {
                        model: root.player.earlier.rows
                        delegate: ScoreRow {
                            required property int index
                            required property string levelText
                            required property string creditsText
                            required property string bonusText
                            required property string attempText
                            required property string timeTakenText
                            required property bool shaded
                            objectName: "earlierRow" + index
                            rowLevel: levelText; rowCredits: creditsText; rowBonus: bonusText; rowTime: timeTakenText; rowAttempts: attempText
                            rowShaded: shaded
                            withUnsent: false
                        }
                    }
                }
                actions: PrimaryButton { objectName: "earlierClose"; text: qsTr("Close"); onClicked: root.player.earlier.HideEarlierScorePanel() }
            }
        }
    }

    // Feedback.
    Loader {
        anchors.fill: parent
        active: root.player.feedback.feedbackPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "feedbackPanel"
                panel: root.player.feedback.feedbackPanel
                title: qsTr("Rate Keelmark")
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gapSmall
                    Repeater {
                        model: 5
                        delegate: IconButton {
                            required property int index
                            objectName: "feedbackStar" + (index + 1)
                            iconName: index < root.player.feedback.starsOn ? "star" : "star_border"
                            color: Theme.amber
                            onClicked: root.player.feedback.onclkfeedbackstar(index + 1)
                        }
                    }
                }
                FormField {
                    objectName: "feedbackComment"
                    Layout.fillWidth: true
                    title: qsTr("Comment")
                    field: root.player.feedback.FeedBackMsg
                    errorLabel: root.player.feedback.ErrorMsgOfFeedback
                }
                actions: [
                    SecondaryButton { objectName: "feedbackClose"; text: qsTr("Close"); onClicked: root.player.feedback.OncliCkFeedBackPanel() },
                    PrimaryButton { objectName: "feedbackSend"; text: qsTr("Send"); onClicked: root.player.feedback.SendFeedBack() }
                ]
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.player.feedback.thanksfeedbackpanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "feedbackThanks"
                panel: root.player.feedback.thanksfeedbackpanel
                mark: "right"
                body: qsTr("Thank you for your feedback.")
            }
        }
    }

    // A session stored by an older version of the app ends: the player is told why the sign-in is due.
    Loader {
        anchors.fill: parent
        active: root.player.updates.AppUpdateForceLogoutPopup.active
        sourceComponent: Component {
            PopUp {
                objectName: "updatedSignOut"
                panel: root.player.updates.AppUpdateForceLogoutPopup
                title: qsTr("Keelmark was updated")
                body: qsTr("Keelmark has been updated since you last signed in. The levels you had downloaded are removed and download again when you play them. Please sign in again.")
                actions: PrimaryButton { objectName: "updatedSignOutOk"; text: qsTr("OK"); onClicked: root.player.updates.HideAppUpdateForceLogoutPopup() }
            }
        }
    }

    // The notice that this app is newer than the version the server names as the latest.
    Loader {
        anchors.fill: parent
        active: root.player.updates.AppUpdatedPanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "appUpdated"
                panel: root.player.updates.AppUpdatedPanel
                title: qsTr("Keelmark is up to date")
                body: qsTr("You are playing the newest version of Keelmark. Your progress is kept as it was.")
                actions: PrimaryButton { objectName: "appUpdatedOk"; text: qsTr("OK"); onClicked: root.player.updates.HideAppUpdationPanel() }
            }
        }
    }

    // The update prompt, with no way to dismiss it when the update is compulsory.
    Loader {
        anchors.fill: parent
        active: root.player.updates.NewAppUpdatePanel.active
        sourceComponent: Component {
            PopUp {
                objectName: "updatePanel"
                panel: root.player.updates.NewAppUpdatePanel
                title: qsTr("Update available")
                bodyLabel: root.player.updates.NewAppUpdatePanelText
                actions: [
                    SecondaryButton { objectName: "updateCancel"; visible: root.player.updates.NewAppUpdatePanelCancelButton.visible; text: qsTr("Later"); onClicked: root.player.updates.HideNewAppUpdatePanel() },
                    PrimaryButton { objectName: "updateNow"; text: qsTr("Update"); onClicked: root.player.updates.OpenAppUpdate() }
                ]
            }
        }
    }
}
