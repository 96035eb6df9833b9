import QtQuick
import Keelmark.Voyage

// Hands the first finger's path over a swipe-closable panel to its swipe detector, in the units of
// the portrait canvas. Set its `parent` to the panel: it only watches, so taps still reach the
// panel's buttons.
DragHandler {
    id: drag

    required property SwipeUp swipe
    // The level's portrait canvas, whose units the detector reads.
    required property Item canvas

    target: null

    function at(scenePoint) { return drag.canvas.mapFromItem(null, scenePoint.x, scenePoint.y) }

    onActiveChanged: {
        if (drag.active) {
            const p = at(drag.centroid.scenePressPosition)
            drag.swipe.Began(p.x, p.y)
        } else {
            const p = at(drag.centroid.scenePosition)
            drag.swipe.Ended(p.x, p.y)
        }
    }
    onTranslationChanged: {
        if (drag.active) {
            const p = at(drag.centroid.scenePosition)
            drag.swipe.Moved(p.x, p.y)
        }
    }
}
