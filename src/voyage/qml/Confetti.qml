pragma ComponentBehavior: Bound

import QtQuick
import Keelmark.Ui

// The clear's particles: flakes of the theme's colours that fall and tumble once across the screen.
// Plain rectangles, so that every renderer draws them.
Item {
    id: confetti

    property bool running: false
    readonly property var colours: [Theme.amber, Theme.sky, Theme.green, Theme.white, Theme.red]

    visible: running
    clip: true

    Repeater {
        model: confetti.running ? 48 : 0
        delegate: Rectangle {
            id: flake
            required property int index
            // A fixed scatter per flake, so that a screenshot shows the same fall.
            readonly property real seed: (index * 7919 % 997) / 997
            width: 22 + 18 * seed
            height: 12 + 10 * ((index * 31 % 17) / 17)
            radius: 3
            color: confetti.colours[index % confetti.colours.length]
            x: confetti.width * ((index * 37 % 48) / 48) + 40 * Math.sin(fall.progress * 6.28 * (1 + seed))
            y: -60 + (confetti.height + 120) * fall.progress
            rotation: 720 * fall.progress * (seed - 0.5)
            opacity: 1 - 0.6 * fall.progress

            QtObject {
                id: fall
                property real progress: 0
            }
            NumberAnimation {
                target: fall
                property: "progress"
                from: -flake.seed * 0.5
                to: 1
                duration: 2600 + 1400 * flake.seed
                running: true
            }
        }
    }
}
