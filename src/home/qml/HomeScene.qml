import QtQuick
import Keelmark.Ui
import Keelmark.Home

// The home scene. It opens on the splash while the session is decided.
Item {
    id: root

    required property HomeScene scene

    Splash {
        objectName: "splash"
        anchors.fill: parent
    }
}
