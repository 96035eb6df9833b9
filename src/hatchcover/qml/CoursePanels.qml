import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Hatchcover

// The cards of a question: its hint, the skip and time-out cards, and the enlarged picture. Each is
// bound to its panel and closes by its button or the back key.
Item {
    id: panels

    required property GameControls gc

    PopUp {
        objectName: "courseHintPanel"
        panel: panels.gc.HintPanel
        titleLabel: panels.gc.TitleHintCountText
        bodyLabel: panels.gc.HintText
        actions: [
            PrimaryButton { objectName: "courseHintClose"; text: qsTr("Got it"); onClicked: panels.gc.hideHIntPanle() }
        ]
    }

    PopUp {
        objectName: "courseSkipPanel"
        panel: panels.gc.SkipPanel
        title: qsTr("Question skipped")
        body: qsTr("No credits for this one. On to the next question.")
        actions: [
            PrimaryButton { objectName: "courseSkipClose"; text: qsTr("Next"); onClicked: panels.gc.HideSkipPanel() }
        ]
    }

    PopUp {
        objectName: "courseTimeoutPanel"
        panel: panels.gc.TimeoutPanel
        mark: "wrong"
        title: qsTr("Time is up")
        body: panels.gc.DragCount > 0 ? qsTr("What you placed is judged as it lies.")
                                      : qsTr("Nothing was placed in time.")
        actions: [
            PrimaryButton { objectName: "courseTimeoutClose"; text: qsTr("Continue"); onClicked: panels.gc.OnEndTimeOutPanel() }
        ]
    }

    // The enlarged picture; closing it lets the clock run again.
    Rectangle {
        objectName: "courseZoomPanel"
        anchors.fill: parent
        visible: panels.gc.ZoomPanel.active
        opacity: panels.gc.ZoomPanel.opacity
        z: 110
        color: "#F2021C39"
        MouseArea { anchors.fill: parent; onClicked: panels.gc.ZoomOut() }
        Image {
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.bottomMargin: Theme.margin + Theme.touch + Theme.gap
            source: panels.gc.zoomInImg.source
            fillMode: Image.PreserveAspectFit
            asynchronous: true
        }
        PrimaryButton {
            objectName: "courseZoomClose"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            width: Math.min(parent.width - 2 * Theme.margin, 560)
            text: qsTr("Close")
            onClicked: panels.gc.ZoomOut()
        }
    }
}
