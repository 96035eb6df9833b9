import QtQuick
import Keelmark.Platform

// What every button shares: it follows its Button state when it has one (shown, tappable, text,
// icon), is at least one touch target, shrinks a little while pressed, dims when it cannot be
// tapped, and takes Enter and Space once focused. Its ring shows the focus that a key gave it
// (`visualFocus`), not the focus that a tap leaves behind.
Pressable {
    id: control

    property Button button: null
    // It signs out, deletes or leaves: Enter on the card of its pop-up passes it over.
    property bool destructive: false
    // The icon-font glyph, from the state's picture when it has one.
    property string iconName: ""
    readonly property string shownText: control.button && control.button.text.length > 0 ? control.button.text
                                                                                          : control.text
    readonly property string shownIcon: control.button && control.button.sprite.length > 0
                                        ? control.button.sprite : control.iconName

    visible: control.button ? control.button.visible : true
    enabled: control.button ? control.button.interactable : true
    focusPolicy: Qt.StrongFocus
    implicitWidth: Math.max(Theme.touch, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    opacity: enabled ? 1 : Theme.disabledOpacity
    scale: control.down ? Theme.pressScale : 1
    font.family: Theme.font
    font.pixelSize: Theme.textBody

    Behavior on scale {
        NumberAnimation { duration: Theme.press; easing.type: Easing.OutQuad }
    }

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
}
