#pragma once
// The countdown of each question, with its warnings and time-up event, and the freeze lifeline that
// halts it a few times per level attempt.

#include <QtQml/qqmlregistration.h>
#include <functional>

#include "platform/behaviour.h"
#include "platform/widgets.h"
#include "voyage/voyage_context.h"

namespace km {

/// The question timer of a level scene.
class TimerController : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the level scene")
  KM_WIDGET(Label, textTime)
  KM_WIDGET(Picture, imageProgress)
  Q_PROPERTY(bool IsOn READ IsOn NOTIFY runningChanged)
  /// The warnings given so far in the level; each new one plays the clock's warning animations.
  Q_PROPERTY(int warnings READ warnings NOTIFY warning)

 public:
  TimerController(Engine& engine, QObject* parent, const VoyageContext& context);
  ~TimerController() override;
  static TimerController* Instance();

  int limitedTimeSec = 20;
  /// Whole seconds left, truncated toward zero; the limit itself until a frame is counted.
  int _seconds = 20;
  float _rate = 1;
  bool canDetect = false;
  bool IsOn() const { return isOn_; }
  int warnings() const { return warnings_; }
  double Elapsed() const { return _elapsedTime; }

  /// The defect count of the question in play, which picks the longer limit for several defects.
  std::function<int()> currentDefects;
  /// Volume 3: the type of the question in play, whose settings give its limit.
  std::function<int()> currentType;
  /// Whether the question may count down now: not once it is over, nor while a panel covers it,
  /// whoever started the clock.
  std::function<bool()> mayCount;

  Q_INVOKABLE void StartTimer();
  Q_INVOKABLE void StopTimer();
  void ResetTimer();
  void GetTimerVal();

  /// Shared with the freeze lifeline: while set the countdown does not move, even when started.
  static bool _isFreez;

 Q_SIGNALS:
  void ended();
  /// Near the end of a question of Volumes 1 and 2, as the clock first reads "09" and "06": the
  /// clock, hint and freeze buttons play their warning.
  void warning();
  void runningChanged();

 protected:
  void Start() override;
  void Update() override;

 private:
  int Limit() const;
  void ShowSeconds(int shown);
  void Progress();
  /// Pauses the countdown tick, or lets it play on.
  static void HoldTick(bool held);

  const VoyageContext& context_;
  bool isOn_ = false;
  double _elapsedTime = 0;
  bool once_ = false;     // warning toggle
  bool clipOnce_ = true;  // the ticking clip may still play for this question
  int warnings_ = 0;
};

/// The freeze lifeline: pauses allowed per level attempt and the frozen clock.
class FreezTimerController : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the level scene")
  KM_WIDGET(Label, textTime)
  KM_WIDGET(Picture, imageProgress)
  KM_WIDGET(Label, FreezeCount)
  KM_WIDGET(Label, TimerLabel)
  KM_WIDGET(Button, FreezBtn)

 public:
  FreezTimerController(Engine& engine, QObject* parent, const VoyageContext& context, TimerController& timer);

  int FrzAllowed = 0;
  bool CanFreeze() const;
  bool Frozen() const { return TimerController::_isFreez; }

  void OnClickFreez();
  void UnFreezing();

 protected:
  void Start() override;

 private:
  const VoyageContext& context_;
  TimerController& timer_;
};

}  // namespace km
