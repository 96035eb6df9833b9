pragma Singleton
import QtQuick
import Keelmark.Ui

// The colours, type, sizes and durations of every screen, in canvas units (1920 high).
QtObject {
    // colours
    readonly property color navyDeep: "#021C39"
    readonly property color navy: "#0B2545"
    readonly property color navyLight: "#13315C"
    readonly property color navyLine: "#24466F"
    readonly property color sky: "#52AEE7"
    readonly property color skyDark: "#2F8BC7"
    readonly property color skyPale: "#E1EEF8"
    readonly property color amber: "#F5A623"
    readonly property color amberDark: "#D98C0B"
    readonly property color green: "#2E9E6B"
    readonly property color greenPale: "#E3F4EC"
    readonly property color red: "#D9453B"
    readonly property color redPale: "#FBE7E5"
    readonly property color paper: "#F4F7FA"
    readonly property color ink: "#0B2545"
    readonly property color inkSoft: "#5A6B82"
    readonly property color inkFaint: "#98A6B8"
    readonly property color line: "#D5DEE8"
    readonly property color white: "#FFFFFF"
    readonly property color scrim: "#B3021C39"
    readonly property color shadow: "#021C39"
    readonly property color disabledFill: "#B4C0CE"
    readonly property color disabledInk: "#5F7088"
    readonly property color pressTint: "#1F021C39"
    readonly property color pressTintLight: "#26FFFFFF"

    // type
    readonly property string font: Measures.face
    readonly property string icons: Measures.iconFace
    readonly property int textTiny: Measures.Tiny
    readonly property int textSmall: Measures.Small
    readonly property int textBody: Measures.Body
    readonly property int textLarge: Measures.Large
    readonly property int textTitle: Measures.Title
    readonly property int textHero: Measures.Hero
    readonly property int iconSize: Measures.Glyph
    readonly property int iconSmall: Measures.GlyphSmall

    // icons: names of glyphs in the icon font
    readonly property string iconBack: "arrow_back"
    readonly property string iconClose: "close"
    readonly property string iconMenu: "menu"
    readonly property string iconShow: "visibility"
    readonly property string iconHide: "visibility_off"
    readonly property string iconExpand: "expand_more"
    readonly property string iconChosen: "check"
    readonly property string iconError: "error_outline"
    readonly property string iconChevron: "chevron_right"
    // Right and wrong differ by shape, not only by colour: a tick in a circle against a cross.
    readonly property string iconRight: "check"
    readonly property string iconWrong: "close"
    readonly property color right: green
    readonly property color wrong: red
    readonly property color wrongOnDark: "#FF9A92"

    // sizes
    readonly property int touch: 110
    readonly property int control: 120
    readonly property int radius: 36
    readonly property int radiusSmall: 20
    readonly property int border: 3
    readonly property int focusBorder: 5
    readonly property int gap: Measures.Gap
    readonly property int gapSmall: 16
    readonly property int margin: 56
    // A pop-up's card, at most.
    readonly property int cardWidth: Measures.CardWidth
    readonly property int header: 170
    readonly property int barHeight: 22
    readonly property real pressScale: 0.96
    readonly property real disabledOpacity: 0.4

    // durations, in milliseconds of game time
    readonly property int fade: 250
    readonly property int slide: 320
    readonly property int press: 90
}
