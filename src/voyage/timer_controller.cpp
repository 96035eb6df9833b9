/*
 * Runs a question's countdown and the freeze that holds it. ResetTimer loads the limit of the
 * question in play and StartTimer lets it run; Update then adds the frame time, derives the whole
 * seconds left and redraws the label and bar, until the limit is reached and ended() goes out. The
 * freeze control and the timer share the static flag _isFreez: a freeze stops the clock and raises
 * the flag, so a StartTimer from elsewhere moves nothing until the flag is lowered.
 */
#include "voyage/timer_controller.h"

#include <QPointer>
#include <cmath>

#include "platform/engine.h"
#include "state/level_play.h"
#include "state/sound_manager.h"
#include "state/tuning.h"

namespace km {
namespace {
// Holds the first timer built and clears itself when that one is destroyed; a timer built while it
// still lives is not registered.
QPointer<TimerController> gTimer;

/// The source of the countdown tick, while the sound manager lives.
SoundSource* Tick() {
  SoundManager* sounds = SoundManager::Instance();
  return sounds ? sounds->TimeOutSoundAudioSource : nullptr;
}
}  // namespace

bool TimerController::_isFreez = false;

TimerController::TimerController(Engine& engine, QObject* parent, const VoyageContext& context)
    : Behaviour(engine, parent), context_(context) {
  if (!gTimer) gTimer = this;
}

TimerController::~TimerController() {
  // The tick ends with its level, and the next level's may play at once.
  if (SoundSource* tick = Tick()) {
    tick->Stop();
    tick->UnPause();
  }
}

TimerController* TimerController::Instance() { return gTimer; }

int TimerController::Limit() const {
  const LevelInPlay& level = context_.level;
  const Tuning& tuning = context_.tuning;
  // A level below 1 reads the settings of level 1.
  const int g = tuning.GlobalIndex(level.selectedVol, std::max(1, level.selectedLev));
  const int defects = currentDefects ? currentDefects() : 1;
  if (level.selectedVol == 3) {
    // Until a question's type is known the level opens on the course's opening limit.
    const Volume3_Lev_question_type* type =
        tuning.Vol3Type(level.selectedLev, currentType ? currentType() : 0);
    return type ? type->LimitFor(defects) : 15;
  }
  return defects < 2 ? tuning.question_timer.value(g) : tuning.max_question_timer.value(g);
}

void TimerController::Start() {
  _elapsedTime = 0;
  once_ = false;
  canDetect = false;
  Progress();
}

void TimerController::StartTimer() {
  if (!isOn_) {
    isOn_ = true;
    Q_EMIT runningChanged();
  }
}

void TimerController::StopTimer() {
  if (isOn_) {
    isOn_ = false;
    Q_EMIT runningChanged();
  }
}

// Leaves isOn_ alone: a running clock goes on with the new limit, a stopped one waits for
// StartTimer.
void TimerController::ResetTimer() {
  // What is left of the last question's tick goes with it.
  if (SoundSource* tick = Tick()) tick->Stop();
  limitedTimeSec = Limit();
  // The seconds left start at the whole limit, so a question ended before its first counted frame
  // took no time.
  _seconds = limitedTimeSec;
  // The label is written before Progress, which reads the number back from it.
  textTime->SetText(QString::number(limitedTimeSec));
  clipOnce_ = true;
  _elapsedTime = 0;
  once_ = false;
  Progress();
}

// Shows the limit anew without restarting the count: the elapsed time, the bar and the warning
// flags stay as they are.
void TimerController::GetTimerVal() {
  limitedTimeSec = Limit();
  _seconds = limitedTimeSec;
  textTime->SetText(QString::number(limitedTimeSec));
}

void TimerController::ShowSeconds(int shown) {
  textTime->SetText(QStringLiteral("%1").arg(shown, 2, 10, QLatin1Char('0')));
}

void TimerController::HoldTick(bool held) {
  SoundSource* tick = Tick();
  if (!tick || tick->Paused() == held) return;
  if (held)
    tick->Pause();
  else
    tick->UnPause();
}

void TimerController::Update() {
  const bool counting = isOn_ && !_isFreez && context_.level.IsGameStarted && (!mayCount || mayCount());
  // The tick keeps time with the clock: it holds whenever the clock does, whatever holds it.
  HoldTick(!counting);
  if (!counting) return;
  _elapsedTime += engine().clock().Delta();
  if (_elapsedTime >= limitedTimeSec) {
    _elapsedTime = limitedTimeSec;
    _seconds = 0;
    Q_EMIT ended();
    // isOn_ is still true while directly connected handlers of ended() run; if one has called
    // StopTimer, runningChanged has gone out already and is not sent twice.
    if (isOn_) {
      isOn_ = false;
      Q_EMIT runningChanged();
    }
    textTime->SetText(QStringLiteral("00"));
    Progress();
    return;
  }
  // With a limit of 20 and 0.5 s elapsed, 19.5 truncates to 19 and the label reads "20"; "01" thus
  // stands for the last second, and "00" shows only at the end.
  _seconds = int(std::trunc(limitedTimeSec - _elapsedTime));
  const bool warns = context_.level.selectedVol != 3;  // the course's clock warns by its tick alone
  // once_ keeps the other frames of the same second quiet. It is set at 8, cleared at 6 and set
  // again at 5, which gives two warnings with one buzz between them.
  if (warns && (_seconds == 8 || _seconds == 5) && !once_) {
    once_ = true;
    ++warnings_;
    Q_EMIT warning();
  } else if (warns && _seconds == 6 && once_) {
    // The buzz as "07" shows; the course's questions run without it.
    context_.Vibrate();
    once_ = false;
  }
  ShowSeconds(_seconds + 1);
  Progress();
}

void TimerController::Progress() {
  // A limit of zero gives an empty bar instead of a division by zero.
  _rate = limitedTimeSec > 0 ? float(1.0 - _elapsedTime / limitedTimeSec) : 0.f;
  imageProgress->SetFill(_rate);
  // The shown number is one above _seconds while counting, so the clip starts when _seconds turns
  // 4; clipOnce_ limits it to once per reset.
  if (clipOnce_ && textTime->text().toInt() == 5) {
    clipOnce_ = false;
    context_.Play(QStringLiteral("clock"));
  }
}

FreezTimerController::FreezTimerController(Engine& engine, QObject* parent, const VoyageContext& context,
                                           TimerController& timer)
    : Behaviour(engine, parent), context_(context), timer_(timer) {
  // The flag is static and outlives a level, so a level left frozen would otherwise hold the next
  // one's clock.
  TimerController::_isFreez = false;
}

void FreezTimerController::Start() {
  const LevelInPlay& level = context_.level;
  const Volume3_Lev* course = context_.tuning.Vol3Level(level.selectedLev);
  FrzAllowed = level.selectedVol == 3 ? (course ? course->no_of_pause_allowed : 0)
                                      : context_.tuning.no_of_pause_allowed.value(context_.tuning.GlobalIndex(
                                            level.selectedVol, std::max(1, level.selectedLev)));
  FreezeCount->SetText(QString::number(FrzAllowed - level.FreezeCount));
  context_.level.lifeLineUsed = 0;
  FreezBtn->SetInteractable(FrzAllowed > level.FreezeCount);
  TimerLabel->SetText(QStringLiteral("Freeze"));
}

bool FreezTimerController::CanFreeze() const { return context_.level.FreezeCount < FrzAllowed; }

void FreezTimerController::OnClickFreez() {
  LevelInPlay& level = context_.level;
  if (level.FreezeCount >= FrzAllowed) return;
  if (TimerController::_isFreez) {
    UnFreezing();
    return;
  }
  context_.Play(QStringLiteral("button_1"));
  timer_.StopTimer();
  // A freeze is charged when it begins; ending it costs nothing.
  ++level.FreezeCount;
  FreezeCount->SetText(QString::number(FrzAllowed - level.FreezeCount));
  ++level.lifeLineUsed;
  textTime->SetText(QString::number(timer_._seconds + 1));
  imageProgress->SetFill(timer_._rate);
  if (level.FreezeCount == FrzAllowed) {
    TimerLabel->SetText(QStringLiteral("Timer"));
    FreezBtn->SetInteractable(false);
  }
  TimerController::_isFreez = true;
}

void FreezTimerController::UnFreezing() {
  context_.Play(QStringLiteral("button_1"));
  // Only a frozen clock is started again, so a call at another time cannot start one that was
  // stopped for another reason.
  if (!TimerController::_isFreez) return;
  TimerController::_isFreez = false;
  timer_.StartTimer();
}

}  // namespace km
