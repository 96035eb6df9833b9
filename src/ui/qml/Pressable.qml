import QtQuick
import Keelmark.Platform

// What every control that takes a tap shares, from plain items: a background that fills it, a
// content item inside its padding, a press that a finger or Space holds, a tap that clicks it (and
// flips it when it is checkable), and the focus that a tap gives where its policy allows.
// `visualFocus` is the focus that a key gave.
Item {
    id: control

    property string text: ""
    property font font
    property bool checkable: false
    property bool checked: false
    property int focusPolicy: Qt.StrongFocus
    property real spacing: 0
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property Item background: null
    property Item contentItem: null

    readonly property bool pressed: tap.containsPress || spaceHeld
    // Follows the press, unless it is set.
    property bool down: pressed
    readonly property bool visualFocus: activeFocus && keyFocus.given
    readonly property real implicitContentWidth: contentItem ? contentItem.implicitWidth : 0
    readonly property real implicitContentHeight: contentItem ? contentItem.implicitHeight : 0

    // Space is held down on it; its release clicks it.
    property bool spaceHeld: false

    signal clicked()
    signal toggled()

    function toggle() {
        control.checked = !control.checked
    }

    function click() {
        if (control.checkable) {
            control.toggle()
            control.toggled()
        }
        control.clicked()
    }

    activeFocusOnTab: (focusPolicy & Qt.TabFocus) === Qt.TabFocus

    // Laid out by assignment, as a control of Qt's own does, so that a content item whose implicit
    // size follows its width makes no binding loop through the control's implicit size.
    function layOut() {
        if (control.background) {
            control.background.width = control.width
            control.background.height = control.height
        }
        if (control.contentItem) {
            control.contentItem.x = control.leftPadding
            control.contentItem.y = control.topPadding
            control.contentItem.width = Math.max(0, control.width - control.leftPadding - control.rightPadding)
            control.contentItem.height = Math.max(0, control.height - control.topPadding - control.bottomPadding)
        }
    }

    onBackgroundChanged: {
        if (!background) return
        background.parent = control
        if (background.z === 0) background.z = -1
        layOut()
    }
    onContentItemChanged: {
        if (!contentItem) return
        contentItem.parent = control
        layOut()
    }
    onWidthChanged: layOut()
    onHeightChanged: layOut()
    onLeftPaddingChanged: layOut()
    onRightPaddingChanged: layOut()
    onTopPaddingChanged: layOut()
    onBottomPaddingChanged: layOut()
    onActiveFocusChanged: if (!activeFocus) spaceHeld = false

    Keys.onPressed: function(event) {
        if (event.key !== Qt.Key_Space || event.isAutoRepeat) return
        control.spaceHeld = true
        event.accepted = true
    }
    Keys.onReleased: function(event) {
        if (event.key !== Qt.Key_Space || event.isAutoRepeat || !control.spaceHeld) return
        control.spaceHeld = false
        event.accepted = true
        control.click()
    }

    KeyFocus {
        id: keyFocus
        target: control
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        onPressed: if ((control.focusPolicy & Qt.ClickFocus) === Qt.ClickFocus) control.forceActiveFocus(Qt.MouseFocusReason)
        onClicked: control.click()
    }
}
