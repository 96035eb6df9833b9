import QtQuick
import QtQuick.Layouts
import Keelmark.Ui
import Keelmark.Voyage

// The review of lost questions over the level's end: the photo as it was, with green ticks where the
// player found a defect, red crosses where a tap missed and amber rings on the defects left unfound.
Rectangle {
    id: view

    required property ReviewScreen review
    // The bars above and below the photo; held sideways they give the photo what height they can.
    readonly property real bar: width > height ? 130 : 190
    // Held sideways, the photo leaves room at its sides, where the description stands beside it
    // rather than over it.
    readonly property real side: (width - photoArea.across * photoArea.units) / 2 - photoArea.edge - Theme.margin
    readonly property bool beside: width > height && side >= 480

    visible: review.ReviewCanvas.active
    opacity: review.ReviewCanvas.opacity
    color: Theme.navyDeep

    MouseArea { anchors.fill: parent }

    // The photo as the upright layout places it, fitted between the two bars with room for a whole
    // marker at its edge, however the review stands: held sideways it has less height.
    Item {
        id: photoArea
        readonly property PhotoView shown: view.review.photo
        readonly property real angle: shown.rotation * Math.PI / 180
        readonly property real across: Math.abs(Math.cos(angle)) * shown.width * Math.abs(shown.scaleX)
                                       + Math.abs(Math.sin(angle)) * shown.height * Math.abs(shown.scaleY)
        readonly property real down: Math.abs(Math.sin(angle)) * shown.width * Math.abs(shown.scaleX)
                                     + Math.abs(Math.cos(angle)) * shown.height * Math.abs(shown.scaleY)
        // Half a marker's ring.
        readonly property real edge: 90
        readonly property real units: Math.min(192, (width - 2 * edge) / Math.max(0.01, across),
                                               (height - 2 * edge) / Math.max(0.01, down))
        y: view.bar
        width: parent.width
        height: parent.height - 2 * view.bar

        Photo {
            objectName: "reviewPhoto"
            width: parent.width
            height: parent.height
            // The photo's centre on the area's centre, wherever the layout puts it.
            x: -photoArea.shown.x * units
            y: photoArea.shown.y * units
            units: photoArea.units
            view: photoArea.shown
        }
    }

    Rectangle {
        objectName: "reviewTopBar"
        width: parent.width
        height: view.bar
        color: Theme.navyDeep
        IconButton {
            objectName: "reviewClose"
            anchors.left: parent.left
            anchors.leftMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            dark: true
            iconName: Theme.iconClose
            onClicked: view.review.DisableReviewPanel()
        }
        Heading {
            anchors.centerIn: parent
            dark: true
            level: 2
            text: qsTr("Review")
        }
        IconButton {
            objectName: "reviewDescription"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            dark: true
            iconName: "info"
            onClicked: view.review.ShowDeficiencyDescription()
        }
    }

    // What the defect was, for a few seconds on each page; beside the photo, in the smaller size.
    Card {
        objectName: "reviewDescriptionPanel"
        visible: view.review.DeficiencyDescriptionPanel.active
        opacity: view.review.DeficiencyDescriptionPanel.opacity
        x: Theme.margin
        y: view.beside ? Math.max(view.bar + Theme.gap, view.bar + (photoArea.height - height) / 2) : view.bar + Theme.gap
        width: view.beside ? view.side : parent.width - 2 * Theme.margin
        height: description.implicitHeight + 2 * padding
        BodyText {
            id: description
            width: parent.width
            font.pixelSize: view.beside ? Theme.textSmall : Theme.textBody
            label: view.review.DeficiencyDescriptionText
        }
    }

    Rectangle {
        objectName: "reviewBottomBar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: view.bar
        color: Theme.navyDeep
        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            BodyText {
                objectName: "reviewNote"
                visible: view.review.RevIewErrorText.visible
                dark: true
                soft: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.textSmall
                text: qsTr("The view changed during this question. Only the defects left unfound are marked.")
            }
            RowLayout {
                Layout.fillWidth: true
                IconButton { objectName: "reviewPrev"; dark: true; iconName: "chevron_left"; button: view.review.PrevButton; onClicked: view.review.Reviewpanelprevbuttonclicked() }
                Text {
                    objectName: "reviewPage"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: view.review.PageText.text
                    color: Theme.white
                    font.family: Theme.font
                    font.pixelSize: Theme.textLarge
                    font.weight: Font.Bold
                }
                IconButton { objectName: "reviewNext"; dark: true; iconName: Theme.iconChevron; button: view.review.NextButton; onClicked: view.review.ReviewpanelNextbuttonclicked() }
            }
        }
    }
}
