import QtQuick
import QtQuick.Layouts
import Keelmark.Ui
import Keelmark.Voyage

// The review of lost questions over the level's end: the photo as it was, with green ticks where the
// player found a defect, red crosses where a tap missed and amber rings on the defects left unfound.
Rectangle {
    id: view

    required property ReviewScreen review

    visible: review.ReviewCanvas.active
    opacity: review.ReviewCanvas.opacity
    color: Theme.navyDeep

    MouseArea { anchors.fill: parent }

    Photo {
        objectName: "reviewPhoto"
        anchors.fill: parent
        view: view.review.photo
    }

    Rectangle {
        width: parent.width
        height: 190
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

    // What the defect was, for a few seconds on each page.
    Card {
        objectName: "reviewDescriptionPanel"
        visible: view.review.DeficiencyDescriptionPanel.active
        opacity: view.review.DeficiencyDescriptionPanel.opacity
        x: Theme.margin
        y: 220
        width: parent.width - 2 * Theme.margin
        height: description.implicitHeight + 2 * padding
        BodyText { id: description; width: parent.width; label: view.review.DeficiencyDescriptionText }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 190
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
