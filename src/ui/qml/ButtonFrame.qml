import QtQuick
import Keelmark.Platform

// What every button shares: it follows its Button state when it has one (shown, tappable, text,
// icon), is at least one touch target, shrinks a little while pressed, dims when it cannot be
// tapped, and takes Enter and Space once focused. A plain item rather than a control template: the
// login page's first frame makes eight of these, and a template's deferred pieces cost it dearly.
Item {
    id: control

    property Button button: null
    property string text: ""
    // The icon-font glyph, from the state's picture when it has one.
    property string iconName: ""
    readonly property string shownText: control.button && control.button.text.length > 0 ? control.button.text
                                                                                          : control.text
    readonly property string shownIcon: control.button && control.button.sprite.length > 0
                                        ? control.button.sprite : control.iconName

    // Drawn behind, over the whole button; the content sits inside the padding.
    property Item background: null
    property Item contentItem: null
    property real padding: 0
    property real leftPadding: control.padding
    property real rightPadding: control.padding
    property real topPadding: control.padding
    property real bottomPadding: control.padding
    readonly property real implicitContentWidth: control.contentItem ? control.contentItem.implicitWidth : 0
    readonly property real implicitContentHeight: control.contentItem ? control.contentItem.implicitHeight : 0
    property font font: Qt.font({ family: Theme.font, pixelSize: Theme.textBody })

    // Qt.StrongFocus takes the focus on a tap and on Tab; Qt.NoFocus leaves it where it is.
    property int focusPolicy: Qt.StrongFocus
    property bool checkable: false
    property bool checked: false
    // Held down by a finger that is still on it, or by the space bar.
    readonly property bool pressed: area.containsPress || control.spaceHeld
    readonly property bool down: control.pressed
    property bool spaceHeld: false

    signal clicked()

    // A tap, Enter or Space: a checkable button turns over first.
    function activate() {
        if (control.checkable)
            control.checked = !control.checked
        control.clicked()
    }

    function place(item: Item, holder: Item) {
        if (!item)
            return
        item.parent = holder
        item.anchors.fill = holder
    }

    visible: control.button ? control.button.visible : true
    enabled: control.button ? control.button.interactable : true
    activeFocusOnTab: control.focusPolicy === Qt.StrongFocus || control.focusPolicy === Qt.TabFocus
                      || control.focusPolicy === Qt.WheelFocus
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: control.down ? Theme.pressScale : 1

    Behavior on scale {
        NumberAnimation { duration: Theme.press; easing.type: Easing.OutQuad }
    }

    Component.onCompleted: {
        control.place(control.background, behind)
        control.place(control.contentItem, inside)
    }
    onEnabledChanged: if (!control.enabled) control.spaceHeld = false

    Item {
        id: behind
        anchors.fill: parent
    }

    Item {
        id: inside
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
    }

    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: {
            if (control.focusPolicy !== Qt.NoFocus && control.focusPolicy !== Qt.TabFocus)
                control.forceActiveFocus(Qt.MouseFocusReason)
        }
        onClicked: control.activate()
    }

    Keys.onReturnPressed: control.activate()
    Keys.onEnterPressed: control.activate()
    Keys.onSpacePressed: function(event) {
        if (!event.isAutoRepeat)
            control.spaceHeld = true
    }
    Keys.onReleased: function(event) {
        if (event.key !== Qt.Key_Space || event.isAutoRepeat || !control.spaceHeld)
            return
        control.spaceHeld = false
        event.accepted = true
        control.activate()
    }
    onActiveFocusChanged: if (!control.activeFocus) control.spaceHeld = false

    Accessible.role: Accessible.Button
    Accessible.name: control.shownText
    Accessible.onPressAction: control.activate()
}
