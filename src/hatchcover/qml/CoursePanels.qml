import QtQuick
import Keelmark.Ui
import Keelmark.Voyage
import Keelmark.Hatchcover

// The cards of a question: its hint, the skip and time-out cards, and the enlarged picture. Each is
// bound to its panel and closes by its button or the back key, the skip card by a swipe as well.
Item {
    id: panels

    required property GameControls gc
    required property SwipeUp skipSwipe
    // How far these cards are turned against the canvas beneath them.
    property real viewTurn: 0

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
        id: skipCard
        objectName: "courseSkipPanel"
        panel: panels.gc.SkipPanel
        title: qsTr("Question skipped")
        body: qsTr("No credits for this one. On to the next question.")
        actions: [
            PrimaryButton { objectName: "courseSkipClose"; text: qsTr("Next"); onClicked: panels.gc.HideSkipPanel() }
        ]
    }
    SwipeArea { parent: skipCard; canvas: panels; swipe: panels.skipSwipe }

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
        // Two fingers (or the wheel) zoom the picture up to three times; one finger moves it.
        Flickable {
            id: zoomArea
            objectName: "courseZoomArea"
            readonly property real zoom: panels.gc.zoomInPlace.scale
            anchors.fill: parent
            anchors.margins: Theme.margin
            anchors.bottomMargin: Theme.margin + Theme.touch + Theme.gap
            clip: true
            contentWidth: width * zoom
            contentHeight: height * zoom
            boundsBehavior: Flickable.StopAtBounds
            // A zoom or a turn shows the middle of the picture.
            function centre() {
                contentX = Math.max(0, (contentWidth - width) / 2)
                contentY = Math.max(0, (contentHeight - height) / 2)
            }
            onZoomChanged: centre()
            onWidthChanged: centre()
            onHeightChanged: centre()
            PinchArea {
                width: zoomArea.contentWidth
                height: zoomArea.contentHeight
                property real startZoom: 1
                onPinchStarted: startZoom = zoomArea.zoom
                onPinchUpdated: function(pinch) { panels.gc.PinchZoomPicture(startZoom * pinch.scale) }
                MouseArea {
                    anchors.fill: parent
                    onWheel: function(wheel) {
                        panels.gc.PinchZoomPicture(zoomArea.zoom * (wheel.angleDelta.y > 0 ? 1.25 : 0.8))
                    }
                }
                // Turned as the picture lies on the screen beneath, against the turn that keeps
                // these cards upright, and fitted across the view either way.
                Image {
                    objectName: "courseZoomPicture"
                    readonly property real turn: -panels.gc.zoomInPlace.rotation - panels.viewTurn
                    readonly property bool across: Math.abs(Math.round(turn / 90)) % 2 === 1
                    anchors.centerIn: parent
                    width: across ? parent.height : parent.width
                    height: across ? parent.width : parent.height
                    rotation: turn
                    source: panels.gc.zoomInImg.source
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
            }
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
