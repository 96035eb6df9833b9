pragma Singleton
import QtQuick

// The colours, type, sizes and durations of every screen, in canvas units (1920 high).
QtObject {
    // colours
    readonly property color navyDeep: "#021C39"
    readonly property color navy: "#0B2545"
    readonly property color navyLight: "#13315C"
    readonly property color sky: "#52AEE7"
    readonly property color amber: "#F5A623"
    readonly property color amberDark: "#D98C0B"
    readonly property color green: "#2E9E6B"
    readonly property color red: "#D9453B"
    readonly property color paper: "#F4F7FA"
    readonly property color ink: "#0B2545"
    readonly property color inkSoft: "#5A6B82"
    readonly property color line: "#D5DEE8"
    readonly property color white: "#FFFFFF"
    readonly property color scrim: "#B3021C39"

    // type
    readonly property string font: "Inter"
    readonly property string icons: "Material Icons"
    readonly property int textSmall: 34
    readonly property int textBody: 40
    readonly property int textLarge: 52
    readonly property int textTitle: 68
    readonly property int textHero: 110

    // sizes
    readonly property int touch: 110
    readonly property int radius: 36
    readonly property int radiusSmall: 20
    readonly property int gap: 32
    readonly property int margin: 56

    // durations, in milliseconds of game time
    readonly property int fade: 250
    readonly property int slide: 320
    readonly property int press: 90
}
