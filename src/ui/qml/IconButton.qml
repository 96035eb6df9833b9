import QtQuick

// A round glyph button (back, menu, close); `iconName` names a glyph of the icon font.
ButtonFrame {
    id: control

    property bool dark: false
    // A filled disc behind the glyph, for buttons that stand alone on a picture or a map.
    property color fill: "transparent"
    property color color: control.dark ? Theme.white : Theme.ink
    property int glyphSize: Theme.iconSize

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    padding: 0

    background: Rectangle {
        // The software renderer keeps a corner picture for each rounded rectangle, shown or not: the
        // disc is round only while something of it is drawn.
        radius: control.visible && (color.a > 0 || border.width > 0) ? width / 2 : 0
        color: control.down ? (control.fill.a > 0 ? Qt.darker(control.fill, 1.15)
                                                  : (control.dark ? Theme.pressTintLight : Theme.pressTint))
                            : control.fill
        border.width: control.visualFocus ? Theme.border : 0
        border.color: control.dark ? Theme.white : Theme.sky
    }

    contentItem: Text {
        text: control.shownIcon
        font.family: Theme.icons
        font.pixelSize: control.glyphSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: control.color
    }

    Accessible.name: control.shownText.length > 0 ? control.shownText : control.shownIcon
}
