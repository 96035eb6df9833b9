import QtQuick
import Keelmark.Voyage

// The scene of a voyage of Volume 1 or 2.
VoyageView {
    objectName: "levelCanvas"
    // The window keeps this canvas portrait and turns it with the device.
    readonly property bool portraitCanvas: true
}
