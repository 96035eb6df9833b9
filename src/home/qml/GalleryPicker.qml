import QtQuick
import QtQuick.Layouts
import QtQuick.Dialogs
import Keelmark.Platform
import Keelmark.Ui

// The pictures' delegate reaches this file's ids: the engine allows it, qmllint cannot check it, and
// Qt 6.4 cannot make the delegate a bound component.
// qmllint disable unqualified

// The gallery's picker: the pictures of the folder, newest first, and the desktop's dialog for others.
Page {
    id: root

    required property DesktopGallery gallery

    objectName: "galleryPicker"
    titleLabel: root.gallery.pickerTitle
    opacity: root.gallery.pickerPanel.opacity
    onBack: root.gallery.Cancel()

    BodyText {
        Layout.fillWidth: true
        visible: root.gallery.pictures.count === 0
        soft: true
        text: qsTr("There are no pictures in %1 yet.").arg(decodeURIComponent(String(root.gallery.folder).replace("file://", "")))
    }
    Flow {
        id: thumbs
        Layout.fillWidth: true
        spacing: Theme.gapSmall
        readonly property real side: (width - 2 * spacing) / 3
        Repeater {
            model: root.gallery.pictures
            delegate: Rectangle {
                id: thumb
                required property int index
                required property string source
                required property string name
                objectName: "galleryPicture" + index
                width: thumbs.side
                height: thumbs.side
                radius: Theme.radiusSmall
                clip: true
                color: Theme.line
                Image {
                    anchors.fill: parent
                    source: thumb.source
                    sourceSize.width: 320
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                MouseArea { anchors.fill: parent; onClicked: root.gallery.Choose(thumb.source) }
            }
        }
    }
    SecondaryButton {
        objectName: "galleryBrowse"
        Layout.fillWidth: true
        text: qsTr("Other folder")
        onClicked: fileDialog.open()
    }
    FileDialog {
        id: fileDialog
        title: root.gallery.pickerTitle.text
        currentFolder: root.gallery.folder
        nameFilters: [qsTr("Pictures (*.png *.jpg *.jpeg *.bmp *.webp *.gif)")]
        onAccepted: root.gallery.Choose(fileDialog.selectedFile)
    }
}
