/*
 * Hands out a question's hints in order, charges the penalty for each and holds the countdown
 * while one is read. ShowHintPanel picks the next hint from the number already taken, which is
 * kept in the level's state; HideHintPanel asks the controller to resume the countdown.
 */
#include "voyage/hints.h"

#include "state/level_play.h"
#include "voyage/game_controller.h"
#include "voyage/target_objects_controller.h"
#include "voyage/timer_controller.h"

namespace km {

Hints::Hints(GameController& controller) : QObject(&controller), gc_(controller) {}

void Hints::QuestionSet() {
  const int i = gc_.toc()._questionIndex;
  if (!gc_.SecondHint.value(i).isEmpty())
    HintCount->SetText(QStringLiteral("Hints: 2"));
  else if (gc_.FirstHint.value(i).isEmpty())
    HintCount->SetText(QStringLiteral("Hints: 0"));
  else
    HintCount->SetText(QStringLiteral("Hints: 1"));
}

void Hints::ShowHintPanel() {
  // Nothing to give once the question has ended, or under another panel.
  if (!gc_.QuestionOpen() || !gc_.PlayStarted() || gc_.Covered()) return;
  LevelInPlay& level = gc_.context().level;
  const int i = gc_.toc()._questionIndex;
  level.CorrectAnsCount = -1;
  const QString first = gc_.FirstHint.value(i), second = gc_.SecondHint.value(i);
  // level.HintCount counts hints taken, while the HintCount label shows those left. With two
  // hints, the first press makes them 1 and 1, the second 2 and 0; a third gets only the miss
  // sound, at no cost.
  if (!first.isEmpty() && level.HintCount == 0) {
    level.HintCount = 1;
    HintCount->SetText(second.isEmpty() ? QStringLiteral("Hints: 0") : QStringLiteral("Hints: 1"));
    TitleHintCountText->SetText(QStringLiteral("Hint: 1"));
    HintText->SetText(first);
  } else if (!second.isEmpty() && level.HintCount == 1) {
    level.HintCount = 2;
    HintText->SetText(second);
    HintCount->SetText(QStringLiteral("Hints: 0"));
    TitleHintCountText->SetText(QStringLiteral("Hint: 2"));
  } else {
    gc_.context().Play(QStringLiteral("miss"));
    return;
  }
  level.QuesScore -= gc_.Marks().hintPenalty;
  gc_.context().Play(QStringLiteral("hint"));
  gc_.timer().StopTimer();
  HintPanel->Show();
}

void Hints::HideHintPanel() {
  // The trigger check ignores a second press on a panel already told to hide.
  if (!HintPanel->active() || HintPanel->trigger() == QStringLiteral("Hide")) return;
  gc_.context().Play(QStringLiteral("button_1"));
  HintPanel->Hide();
  gc_.StartTimer();
}

}  // namespace km
