pragma ComponentBehavior: Bound
import QtQuick
import Keelmark.Platform
import Keelmark.Ui

// The options of a question, in rows that share the list's height equally, each button centred in
// its share; in two columns, row r holds options 2r and 2r + 1.
Item {
    id: list

    required property Rows model
    property int columns: 1
    property bool interactable: true
    // Names the buttons for tests: prefix + index.
    property string prefix: "mcqOption"

    signal chosen(int index)

    readonly property int rows: Math.max(1, Math.ceil(model.count / columns))
    readonly property real rowShare: height / rows
    readonly property real columnWidth: (width - (columns - 1) * Theme.gap) / columns

    Repeater {
        model: list.model
        delegate: McqOption {
            required property int index
            required property var model

            objectName: list.prefix + index
            optionText: model.text
            identifier: model.identifier
            color: model.color
            enabled: list.interactable
            share: list.rowShare - Theme.gapSmall
            width: list.columnWidth
            x: (index % list.columns) * (list.columnWidth + Theme.gap)
            y: Math.floor(index / list.columns) * list.rowShare + (list.rowShare - height) / 2
            onClicked: list.chosen(index)
        }
    }
}
