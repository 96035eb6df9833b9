#pragma once
// A voyage without a screen: the level scene's parts over the game state's topics, on a clock the
// test moves, with a level of boxes for hit areas.

#include <cmath>

#include <QObject>

#include "platform/device.h"
#include "platform/engine.h"
#include "platform/vibrator.h"
#include "state/sound_switches.h"
#include "state/state_fixture.h"
#include "voyage/game_controller.h"
#include "voyage/target_objects_controller.h"
#include "voyage/timer_controller.h"
#include "voyage/touch_controller.h"

namespace km {

/// A vibrator that counts its pulses.
struct CountingVibrator : Vibrator {
  int pulses = 0;
  void Vibrate() override { ++pulses; }
};

/// The game state, a clock and a device, and the question timer a level scene runs on. The
/// vibration switch is on.
struct LevelGround {
  LevelGround() {
    state.store.SetInt("IsVibration", 1);
    switches.UpdateSetting();
    switches.vibrator = &vibrator;
  }

  StateFixture state;
  Engine engine;
  Device device;
  QObject scene;
  CountingVibrator vibrator;
  SoundSwitches switches{state.store, state.level, nullptr};
  VoyageContext context{
      state.store, device,        state.level, state.tuning, state.progress,
      state.queue, state.results, QString(),   {},           [this] { switches.Vibrate(); }};
  TimerController* timer = new TimerController(engine, &scene, context);
};

struct VoyageFixture : LevelGround {
  FreezTimerController* freezer = new FreezTimerController(engine, &scene, context, *timer);
  TargetObjectsController* toc = new TargetObjectsController(engine, &scene, context, *timer);
  GameController* gc = new GameController(engine, &scene, context, *timer, *freezer, *toc);
  UITouchController* touch = new UITouchController(engine, &scene, *toc, *timer, *gc);

  /// Volume 1 level 1 with marks 5, miss penalty 1, hint penalty 2, bonus within 10 s at 25%, 15 s.
  VoyageFixture() {
    Tuning& t = state.tuning;
    t.max_mark_question[0] = 5;
    t.Wrong_attempt_penalty_Vol1 = {1};
    t.Hint_use_penalty_Vol1 = {2};
    t.bonus_time[0] = 10;
    t.bonus_percentage[0] = 25;
    t.question_timer[0] = t.max_question_timer[0] = 15;
    t.PassingPercentage[0] = 70;
    t.no_of_pause_allowed[0] = 3;
  }

  /// Set before `Level`: the course's tap level 4 of Volume 3 instead, its questions of this type.
  int courseType = 0;

  /// Questions with the given defect counts, each defect a box of half a unit in a row.
  void Level(const QList<int>& defects, bool titles = false) {
    // The level map's start: the attempt is counted; play queues its placeholder.
    state.level.selectedVol = courseType ? 3 : 1;
    state.level.selectedLev = courseType ? 4 : 1;
    state.progress.LevelAttempts = QList<int>(10, 0);
    state.progress.LevelAttempts[0] = 1;
    state.level.score = 0;
    toc->diagnostic_flag = QStringLiteral("true");
    toc->SearchArea = std::make_unique<Node>(QStringLiteral("SearchArea"));
    toc->SearchArea->spriteSize = QSizeF(4.25209, 6.803345);
    Node* level = toc->SearchArea->Add(QStringLiteral("level_1"));
    for (int q = 0; q < defects.size(); ++q) {
      const QString key = QStringLiteral("Q%1").arg(q + 1);
      Node* group = level->Add(key);
      for (int d = 0; d < defects[q]; ++d) {
        Node* area = group->Add(QStringLiteral("hit-%1").arg(d + 1));
        area->position = DefectAt(d);
        HitShape box;
        box.size = QSizeF(0.5, 0.5);
        area->shapes.push_back(box);
      }
      toc->ansCol.push_back(group);
      toc->quesSprite.append(QStringLiteral("/pictures/%1.png").arg(key));
      toc->targetDataList.append(key);
      toc->View.append(0);
      gc->Defects.append(defects[q]);
      gc->GameType.append(courseType);
      gc->Titles.append(titles ? QStringLiteral("Title") : QString());
      gc->FirstHint.append(QStringLiteral("first"));
      gc->SecondHint.append(QStringLiteral("second"));
      gc->Answer.append(QStringLiteral("answer %1").arg(q + 1));
    }
    state.level.numberOfQuestions = int(defects.size());
    state.level.PassingScore = 0.7f * 5 * float(defects.size());
    engine.Awaken();
    Run(1.0 / 60);
    gc->ShowReadyPanel();
    gc->HideReadyPanel();
    Run(0.3);
    if (gc->DummyImage->active()) {  // the course's tap levels show their tutorial first
      gc->OffDummyAnimationVoyage1();
      Run(0.3);
    }
    gc->HideDefectPanel();
    Run(0.05);  // a few frames of the first question are counted
  }

  static QPointF DefectAt(int d) { return {-1.5 + d, 0}; }

  /// Taps the photo at a point in its own units.
  void TapLocal(QPointF local) {
    const QPointF world = toc->SearchArea->ToWorld(local);
    touch->Click(toc->canvasWidth / 2 + world.x() * 192, 960 - world.y() * 192);
  }
  void Hit(int d) { TapLocal(DefectAt(d)); }
  void Miss() { TapLocal({1.5, 2.5}); }

  void Run(double seconds) {
    const auto frames = int(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
  }

  const Json& Records() const { return state.level.quizQuestionListAnsforSubmit; }
  Json Last() const { return Records().empty() ? Json() : Records().back(); }
};

}  // namespace km
