import QtQuick
import QtQuick.Layouts
import Keelmark.Platform
import Keelmark.Ui
import Keelmark.Hatchcover

// The goal of the level, its questions, marks and bonus, before play begins.
Item {
    id: goal

    required property HatchCoverPanels panels

    component Styled: Text {
        property Label label: null
        Layout.fillWidth: true
        text: label ? label.text : ""
        // The course's own texts with bold parts; the level's name is escaped where it is set.
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        font.family: Theme.font
        font.pixelSize: Theme.textBody
        lineHeight: 1.15
        color: Theme.ink
    }

    PopUp {
        objectName: "goalPanel"
        panel: goal.panels.levInstructionPanel
        Styled { objectName: "goalHeading"; label: goal.panels.LeveHeading; font.pixelSize: Theme.textLarge }
        Styled { objectName: "goalText"; label: goal.panels.VoyageGoal }
        Rectangle { Layout.fillWidth: true; implicitHeight: Theme.border; color: Theme.line }
        Styled { objectName: "goalQuestions"; label: goal.panels.queIns }
        Styled { objectName: "goalMarks"; label: goal.panels.Max_marks; color: Theme.inkSoft }
        Styled { objectName: "goalBonus"; label: goal.panels.bonusIns; color: Theme.inkSoft; font.pixelSize: Theme.textSmall }
        actions: [
            PrimaryButton { objectName: "goalStart"; text: qsTr("Let's begin"); onClicked: goal.panels.hideINstructionPanel() }
        ]
    }
}
