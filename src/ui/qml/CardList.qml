import QtQuick
import QtQuick.Layouts

// A scrolling list of card rows (give it ListRow delegates), with room between sections and a
// scroll bar at the edge. `sectionRole` names the model role whose changes open a new section.
ListView {
    id: list

    property string sectionRole: ""
    property bool dark: false

    Layout.fillWidth: true
    Layout.fillHeight: true
    clip: true
    spacing: Theme.gap * 0.75
    topMargin: Theme.gap
    bottomMargin: Theme.gap
    leftMargin: Theme.margin * 0.75
    rightMargin: Theme.margin * 0.75
    boundsBehavior: Flickable.StopAtBounds

    section.property: list.sectionRole
    section.criteria: ViewSection.FullString
    section.delegate: Item {
        required property string section
        width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
        height: caption.implicitHeight + Theme.gap * 1.5

        Text {
            id: caption
            anchors.left: parent.left
            anchors.leftMargin: Theme.gapSmall
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gapSmall
            text: parent.section
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.font
            font.pixelSize: Theme.textSmall
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 2
            // The section delegate reads the list's id; Qt 6.4 can't make it a bound component.
            // qmllint disable unqualified
            color: list.dark ? Theme.sky : Theme.inkSoft
            // qmllint enable unqualified
        }
    }

    ScrollTrack {
        view: list
        parent: list
        color: list.dark ? Theme.sky : Theme.inkFaint
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.top: parent.top
        anchors.topMargin: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
    }
}
