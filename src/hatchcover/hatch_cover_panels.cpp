/*
 * Leads the player through the cards around a level and into play. On a course level the goal card
 * opens first, its closing starts the tutorial, and the tutorial's end, by button or by time,
 * hands over to the course controller. The instruction panel opens on demand, stops the clock and
 * gives it back on closing. Each step waits for the one before through named delayed calls, and a
 * card's active flag with its "Hide" trigger serves as the state that keeps a step from running
 * twice.
 */
#include "hatchcover/hatch_cover_panels.h"

#include "hatchcover/game_controls.h"
#include "state/level_play.h"
#include "state/tuning.h"
#include "voyage/timer_controller.h"

namespace km {

namespace {

// An empty animation marks a level with nothing to show and picks the ending without a delay;
// seconds is the time until the tutorial ends by itself.
struct Tutorial {
  QString voice, animation;
  double seconds;
};

// Levels 1, 2, 3 and 8 have an animation. Any other level gets an empty one and 0.1 seconds, so
// play follows almost at once.
Tutorial TutorialOf(int level) {
  switch (level) {
    case 1:
      return {QStringLiteral("ins_5"), QStringLiteral("Voyage1Anim"), 8.25};
    case 2:
      return {QStringLiteral("ins_9"), QStringLiteral("Voyage2Anim"), 9.5};
    case 3:
      return {QStringLiteral("ins_9"), QStringLiteral("Voyage2BAnim"), 9.5};
    case 8:
      return {QStringLiteral("ins_6"), QStringLiteral("Voyage5Anim"), 9.5};
    default:
      return {QStringLiteral("ins_mcq"), QString(), 0.1};
  }
}

// The timed end is scheduled and cancelled under this one name, so both endings must use it or a
// stale call would stay pending.
const QString kEnd = QStringLiteral("OffDummyAnimationVoyage1");

}  // namespace

// ShowInstructionPanel reads this by question type minus 5, so the order of the entries matters:
// type 7 takes entry 2, the hotspots text.
const QStringList HatchCoverPanels::hatchCoverIns = {
    QStringLiteral("Simply drag the text button to the right image."),
    QStringLiteral("Drag multiple text buttons to the right image"),
    QStringLiteral("Drag multiple text buttons to the right hotspots"),
    QStringLiteral("Drag right text button to the image"),
    QStringLiteral("Drag right text button to the image"),
    QStringLiteral("Find Deficiency By Tapping")};

HatchCoverPanels::HatchCoverPanels(Engine& engine, QObject* parent, GameControls& gc, TimerController& timer,
                                   LevelInPlay& level, const Tuning& tuning, Sounds sounds)
    : Behaviour(engine, parent),
      gc_(gc),
      timer_(timer),
      level_(level),
      tuning_(tuning),
      sounds_(std::move(sounds)) {
  // All four start closed, because the methods below read active() as "this card is open".
  for (Panel* p : {levInstructionPanel, DummyImage, InstructionPanel, InstructionPanel_Voyage_3})
    p->SetActive(false);
}

void HatchCoverPanels::Start() {
  if (gc_.IsCourseLevel()) ShowLevelInstructionPanel();
}

// The question total and the marks are read here and not updated later, so the questions must be
// loaded before this runs.
void HatchCoverPanels::ShowLevelInstructionPanel() {
  if (sounds_.play) sounds_.play(QStringLiteral("button_2"));
  const int lev = level_.selectedLev;
  // Level names count from zero: level 1 reads entry 0, and a level beyond the list gives an empty
  // name. The name is escaped because the label is rich text, where a "<" or "&" in it would be
  // read as markup.
  LeveHeading->SetText(
      QStringLiteral("<b>Goal of %1:</b>").arg(tuning_.Vol3_Lev_Name.value(lev - 1).toHtmlEscaped()));
  if (lev == 1)
    VoyageGoal->SetText(QStringLiteral(
        "To correctly describe the hatch covers for their type, design, construction and operation."));
  else if (lev == 2 || lev == 3 || lev == 8)
    VoyageGoal->SetText(QStringLiteral("To correctly describe the important parts of hatch covers."));
  else if (lev == 10)
    VoyageGoal->SetText(QStringLiteral(
        "To answer the multiple choice questions (MCQs) based on the learnings from Voyage 1 to 6."));
  queIns->SetText(QStringLiteral("This Voyage has <b>%1 Questions</b> to attempt.").arg(gc_.hcqd.totalQue));
  bonusIns->SetText(QStringLiteral(
      "Player will get <b>25% bonus </b>for correctly answering the questions within 10 seconds.\n(for the "
      "first attempt only) "));
  Max_marks->SetText(
      QStringLiteral("Maximum marks for each correct\n answer: %1").arg(gc_.score().creditsPerDrag));
  // The music stays off through the goal card and the tutorial; StartGame turns it on again.
  if (sounds_.music) sounds_.music(false);
  levInstructionPanel->Show();
  timer_.StopTimer();
}

void HatchCoverPanels::hideINstructionPanel() {
  // A card that is active with the trigger "Hide" is already closing. Without this check a second
  // tap or back key within the 0.25 seconds would ask for the tutorial again.
  if (!levInstructionPanel->active() || levInstructionPanel->trigger() == QStringLiteral("Hide")) return;
  levInstructionPanel->Hide();
  Invoke(QStringLiteral("DisableLevIns"), 0.25, [this] {
    if (sounds_.play) sounds_.play(QStringLiteral("swipe"));
    ShowGameTutorial();
  });
}

void HatchCoverPanels::ShowGameTutorial() {
  const Tutorial t = TutorialOf(level_.selectedLev);
  if (sounds_.play) sounds_.play(t.voice);
  SetTutorial(t.animation);
  DummyImage->Show();
  // Which ending runs is decided when the time is up, from the animation set above. On level 1 the
  // overlay closes after 8.25 seconds and play starts 0.25 later, at 8.5; on level 10 both happen
  // at 0.1.
  Invoke(kEnd, t.seconds, [this] {
    if (tutorial().isEmpty())
      OffDummyAnimationVoyage7();
    else
      OffDummyAnimationVoyage1();
  });
}

void HatchCoverPanels::OffDummyAnimationVoyage1() {
  // The tutorial ends once: its button ends it early and its own timer then finds it closed.
  if (!DummyImage->active() || DummyImage->trigger() == QStringLiteral("Hide")) return;
  // When the button comes first, the timed end is still pending and is dropped here.
  CancelInvoke(kEnd);
  DummyImage->Hide();
  Invoke(QStringLiteral("OffDummyAnimationVoyage1panel"), 0.25, [this] {
    // After an early end the voice may still be speaking, so it is stopped before play begins.
    if (sounds_.stopVoice) sounds_.stopVoice();
    StartGame();
  });
}

// Unlike the drag levels' ending, this one leaves the voice alone: stopping it here would cut it
// off 0.1 seconds after it began.
void HatchCoverPanels::OffDummyAnimationVoyage7() {
  if (!DummyImage->active() || DummyImage->trigger() == QStringLiteral("Hide")) return;
  CancelInvoke(kEnd);
  DummyImage->Hide();
  StartGame();
}

// Both tutorial endings meet here.
void HatchCoverPanels::StartGame() {
  if (sounds_.music) sounds_.music(true);
  gc_.StartGame();
}

// Refuses while the goal card or either instruction panel is active, so one opening stops the
// clock and speaks the voice once. The tap levels, whose course type is 0, take their texts from
// the voyage's own question type instead.
void HatchCoverPanels::ShowInstructionPanel() {
  if (levInstructionPanel->active() || InstructionPanel->active() || InstructionPanel_Voyage_3->active())
    return;
  if (sounds_.music) sounds_.music(false);
  timer_.StopTimer();
  insVolText->SetText(QStringLiteral("Diroz Evari Vidodezi Rova"));
  const int t = gc_.score().quesType;
  static const QStringList titles = {QStringLiteral("Single Drag & Drop"),
                                     QStringLiteral("Multi Drag & Drop"), QStringLiteral("Multi Drag & Drop"),
                                     QStringLiteral("One Image One Hotspot Multiple Texts"),
                                     QStringLiteral("One Image Multiple Texts")};
  static const QStringList voices = {QStringLiteral("ins_5"), QStringLiteral("ins_6"),
                                     QStringLiteral("ins_7"), QStringLiteral("ins_8"),
                                     QStringLiteral("ins_9")};
  QString voice;
  // Types 5 to 9 share the index t - 5 in three lists that must stay in step: type 8 reads entry 3
  // of each, with the voice "ins_8".
  if (t >= 5 && t <= 9) {
    insLevText->SetText(titles[t - 5]);
    insText->SetText(hatchCoverIns[t - 5]);
    voice = voices[t - 5];
    SetHand(QStringLiteral("drag"));
  } else if (t == 10) {
    insLevText->SetText(QStringLiteral("Select Correct Option"));
    insText->SetText(QStringLiteral("Select Correct Option"));
    voice = QStringLiteral("ins_mcq");
    SetHand(QStringLiteral("tap"));
  } else if (t <= 4) {
    // Indexed by the level's question type, not by t. Types 0 and 3 have no entry and value()
    // gives an empty string beyond the end, so for those the labels keep their text and no voice
    // plays. Level 9 overrides both lists.
    static const QStringList taps = {{},
                                     QStringLiteral("Identify One Defect"),
                                     QStringLiteral("Identify Multi Defect"),
                                     {},
                                     QStringLiteral("Identify One Defect at Multi Location")};
    static const QStringList tapVoices = {
        {}, QStringLiteral("ins_v3_1"), QStringLiteral("ins_v3_2"), {}, QStringLiteral("ins_v3_3")};
    const QString title =
        level_.selectedLev == 9 ? QStringLiteral("Identify One Hazard") : taps.value(level_.quesType);
    voice = level_.selectedLev == 9 ? QStringLiteral("ins_v9") : tapVoices.value(level_.quesType);
    if (!title.isEmpty()) {
      insLevText->SetText(title);
      insText->SetText(title);
    }
    SetHand(QStringLiteral("tap"));
  }
  if (!voice.isEmpty() && sounds_.play) sounds_.play(voice);
  if (sounds_.play) sounds_.play(QStringLiteral("button_2"));
  // The level, not the question type, picks the panel: 1, 2, 3 and 8 use the first, all others the
  // second.
  const int lev = level_.selectedLev;
  (lev <= 3 || lev == 8 ? InstructionPanel : InstructionPanel_Voyage_3)->Show();
}

// If the first panel is closed the second is taken, and the check on it also covers the case that
// neither is open.
void HatchCoverPanels::HideInstructionPanel() {
  Panel* open = InstructionPanel->active() ? InstructionPanel : InstructionPanel_Voyage_3;
  if (!open->active() || open->trigger() == QStringLiteral("Hide")) return;
  // Opened before play has started, the panel leaves the music off when it closes.
  if (sounds_.music) sounds_.music(level_.IsGameStarted);
  open->Hide();
  Invoke(QStringLiteral("DisableInstructionpanel"), 0.25, [this] {
    if (sounds_.play) sounds_.play(QStringLiteral("swipe"));
    if (sounds_.stopVoice) sounds_.stopVoice();
    // Asked for only after the closing delay; the controller decides whether the clock really runs
    // again.
    gc_.ResumeTimer();
  });
}

// Returns true even while the card is already closing, so a repeated key press is used up here and
// does not go on to the quit question.
bool HatchCoverPanels::BackKey() {
  if (levInstructionPanel->active()) {
    hideINstructionPanel();
    return true;
  }
  if (InstructionPanel->active() || InstructionPanel_Voyage_3->active()) {
    HideInstructionPanel();
    return true;
  }
  return false;
}

}  // namespace km
