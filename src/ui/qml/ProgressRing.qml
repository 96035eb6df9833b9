import QtQml
import QtQuick
import Keelmark.Platform

// A ring filled clockwise from the top; `value` runs from 0 to 1, with an optional label inside.
// Bound to a Picture it follows the picture's fill, colour and visibility.
Item {
    id: ring

    property Picture picture: null
    property real value: 0
    property color color: Theme.sky
    property color trackColor: Theme.line
    property real thickness: size * 0.1
    property int size: 240
    property string text: ""
    property Label label: null
    property color textColor: Theme.ink
    readonly property real shownValue: {
        const v = ring.picture ? ring.picture.fill : ring.value
        return isNaN(v) ? 0 : Math.max(0, Math.min(1, v))
    }
    readonly property color shownColor: ring.picture && ring.picture.color.length > 0 ? ring.picture.color
                                                                                      : ring.color

    implicitWidth: size
    implicitHeight: size
    visible: ring.picture ? ring.picture.visible : true

    Accessible.role: Accessible.ProgressBar

    Canvas {
        id: canvas
        anchors.fill: parent
        renderTarget: Canvas.Image

        onPaint: {
            const ctx = getContext("2d")
            const r = Math.min(width, height) / 2 - ring.thickness / 2
            ctx.reset()
            ctx.lineWidth = ring.thickness
            ctx.lineCap = "round"
            ctx.strokeStyle = ring.trackColor
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
            ctx.stroke()
            if (ring.shownValue > 0) {
                ctx.strokeStyle = ring.shownColor
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * ring.shownValue)
                ctx.stroke()
            }
        }
    }

    Connections {
        target: ring
        function onShownValueChanged() { canvas.requestPaint() }
        function onShownColorChanged() { canvas.requestPaint() }
        function onTrackColorChanged() { canvas.requestPaint() }
        function onThicknessChanged() { canvas.requestPaint() }
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 3 * ring.thickness
        visible: text.length > 0
        text: ring.label ? (ring.label.visible ? ring.label.text : "") : ring.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textTiny
        font.family: Theme.font
        font.pixelSize: ring.size * 0.24
        font.weight: Font.Bold
        color: ring.textColor
    }
}
