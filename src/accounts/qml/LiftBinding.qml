import QtQuick
import QtQml
import Keelmark.Ui
import Keelmark.Accounts

// Moves a pop-up's card up by its form's keyboard lift while the lift is raised, so that the field being
// typed in stays above the on-screen keyboard. A card never rises past the top margin below whatever bar
// covers the top (`topInset`): one that fills the screen holds its fields above the keyboard by itself.
Binding {
    required property PopUp popup
    property KeyboardLift lift: null
    property real topInset: 0
    // Half of a pop-up's answer badge stands above its card, and must stay in view too.
    readonly property real badge: popup.mark.length > 0 ? 95 : 0

    target: popup.card
    property: "anchors.verticalCenterOffset"
    value: lift ? -Math.min(lift.position.y, Math.max(0, (popup.height - popup.card.height) / 2 - topInset - badge - Theme.margin)) : 0
    when: lift !== null && lift.position.y > 0
}
