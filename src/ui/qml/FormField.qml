import QtQml
import QtQuick
import QtQuick.Layouts
import Keelmark.Platform

// The components that this file's loaders make reach its ids: the engine allows it, qmllint cannot
// check it, and in Qt 6.4 a loader cannot make a bound component.
// qmllint disable unqualified

// A caption, a text box and an error line under it. Bound to a Field it writes what is typed back to
// the field and follows its kind: a password hides behind dots with an eye to show it, email,
// number and phone ask for their keyboards. Tab moves on; Enter emits `accepted`.
FocusScope {
    id: root

    property Field field: null
    property string title: ""
    // Without a Field the text lives here.
    property string text: ""
    property string placeholder: ""
    property string kind: "text"
    // The error under the box: from its Label when it has one.
    property Label errorLabel: null
    property string error: ""
    property bool dark: false
    readonly property alias input: input
    readonly property string shownKind: root.field ? root.field.kind : root.kind
    readonly property string shownError: root.errorLabel ? (root.errorLabel.visible ? root.errorLabel.text : "")
                                                         : root.error
    readonly property bool revealed: eye.item ? (eye.item as IconButton).checked : false

    signal accepted()

    Layout.fillWidth: true
    implicitWidth: 600
    implicitHeight: column.implicitHeight
    visible: root.field ? root.field.visible : true
    enabled: root.field ? root.field.interactable : true
    opacity: enabled ? 1 : Theme.disabledOpacity
    activeFocusOnTab: false

    Column {
        id: column
        width: parent.width
        spacing: Theme.gapSmall * 0.75

        Text {
            visible: root.title.length > 0
            width: parent.width
            text: root.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.font
            font.pixelSize: Theme.textSmall
            font.weight: Font.DemiBold
            color: root.dark ? Theme.paper : Theme.inkSoft
        }

        Rectangle {
            id: box
            width: parent.width
            height: Theme.control
            radius: Theme.radiusSmall
            color: Theme.white
            border.width: input.activeFocus || root.shownError.length > 0 ? Theme.focusBorder - 1 : Theme.border
            border.color: root.shownError.length > 0 ? Theme.wrong : input.activeFocus ? Theme.sky : Theme.line

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.IBeamCursor
                onPressed: function(mouse) {
                    input.forceActiveFocus()
                    mouse.accepted = false
                }
            }

            TextInput {
                id: input
                anchors.left: parent.left
                anchors.right: eye.active ? eye.left : parent.right
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: eye.active ? 0 : Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                focus: true
                activeFocusOnTab: true
                clip: true
                text: root.field ? root.field.text : root.text
                maximumLength: root.field && root.field.maxLength > 0 ? root.field.maxLength : 32767
                echoMode: root.shownKind === "password" && !root.revealed ? TextInput.Password : TextInput.Normal
                passwordCharacter: "\u2022"
                inputMethodHints: {
                    switch (root.shownKind) {
                    case "password":
                        return Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                                | Qt.ImhNoAutoUppercase
                    case "email":
                        return Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    case "number":
                        return Qt.ImhDigitsOnly
                    case "phone":
                        return Qt.ImhDialableCharactersOnly
                    default:
                        return Qt.ImhNone
                    }
                }
                selectByMouse: true
                selectionColor: Theme.sky
                selectedTextColor: Theme.white
                color: Theme.ink
                font.family: Theme.font
                font.pixelSize: Theme.textBody
                font.letterSpacing: echoMode === TextInput.Password ? 4 : 0

                onTextEdited: {
                    if (root.field)
                        root.field.text = input.text
                    else
                        root.text = input.text
                }
                onAccepted: root.accepted()
                // A locked value, often longer than its box, shows its start; an open one its end.
                onTextChanged: if (!root.enabled) cursorPosition = 0
                Component.onCompleted: if (!root.enabled) cursorPosition = 0
                onActiveFocusChanged: {
                    if (root.field && root.field.focused !== input.activeFocus)
                        root.field.focused = input.activeFocus
                }

                Text {
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    visible: input.text.length === 0
                    text: root.field && root.field.placeholder.length > 0 ? root.field.placeholder : root.placeholder
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: input.font
                    color: Theme.inkFaint
                }
            }

            // The eye, and the error line below, are made only for a field that shows them.
            Loader {
                id: eye
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                active: root.shownKind === "password"
                sourceComponent: Component {
                    IconButton {
                        objectName: root.objectName.length > 0 ? root.objectName + "Eye" : ""
                        checkable: true
                        focusPolicy: Qt.NoFocus
                        iconName: checked ? Theme.iconHide : Theme.iconShow
                        text: checked ? qsTr("Hide password") : qsTr("Show password")
                        color: Theme.inkSoft
                        glyphSize: Theme.iconSmall
                        scale: 1
                    }
                }
            }
        }

        Loader {
            active: root.shownError.length > 0
            visible: active
            width: parent.width
            sourceComponent: Component {
                Row {
                    spacing: Theme.gapSmall * 0.75

                    Text {
                        id: errorGlyph
                        text: Theme.iconError
                        font.family: Theme.icons
                        font.pixelSize: Theme.textSmall
                        color: Theme.wrong
                    }

                    Text {
                        width: parent.width - errorGlyph.width - parent.spacing
                        text: root.shownError
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: Theme.font
                        font.pixelSize: Theme.textSmall
                        color: root.dark ? Theme.wrongOnDark : Theme.wrong
                    }
                }
            }
        }
    }

    onEnabledChanged: input.cursorPosition = root.enabled ? input.text.length : 0
    // A page that goes takes its cursor with it: the next page made for the same field must not find
    // it still marked as holding the cursor, and take it from the field its page gives it to.
    Component.onDestruction: if (root.field && root.field.focused) root.field.focused = false

    Connections {
        target: root.field
        function onChanged() {
            if (root.field.focused && !input.activeFocus)
                input.forceActiveFocus()
        }
    }
}
