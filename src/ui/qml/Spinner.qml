import QtQuick

// A ring that turns while something is on its way: a bright arc running round a faint track.
Item {
    id: spinner

    property color color: Theme.sky
    property color trackColor: Qt.rgba(spinner.color.r, spinner.color.g, spinner.color.b, 0.18)
    property real thickness: Math.max(6, Math.min(width, height) * 0.11)

    implicitWidth: 120
    implicitHeight: 120

    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Loading")

    Canvas {
        id: arc
        anchors.fill: parent
        renderTarget: Canvas.Image
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            const ctx = getContext("2d")
            const r = Math.min(width, height) / 2 - spinner.thickness / 2
            ctx.reset()
            ctx.lineWidth = spinner.thickness
            ctx.lineCap = "round"
            ctx.strokeStyle = spinner.trackColor
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
            ctx.stroke()
            // The arc fades towards its tail, drawn as short butt-ended steps of rising strength,
            // then a round head.
            const steps = 32
            const sweep = 1.45 * Math.PI
            const start = -Math.PI / 2
            ctx.lineCap = "butt"
            for (let i = 0; i < steps; ++i) {
                const from = start + sweep * i / steps
                ctx.strokeStyle = Qt.rgba(spinner.color.r, spinner.color.g, spinner.color.b, (i + 1) / steps)
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, r, from, from + sweep / steps + 0.004)
                ctx.stroke()
            }
            ctx.lineCap = "round"
            ctx.strokeStyle = spinner.color
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, r, start + sweep - 0.02, start + sweep)
            ctx.stroke()
        }
    }

    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: spinner.visible
    }
}
