#pragma once
// The profile page: who the player is, their best level, totals and the scorecard of one volume.

#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"
#include "platform/widgets.h"
#include "state/attempt_upload.h"

namespace km {

class EarlierScorecard;
class GameData;
class KeyValueStore;
class startscript;

/// The rows of the current scorecard, one per level of the volume shown.
class DyanmicScoreBoardProfile : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the profile")
  KM_WIDGET(Label, volNameText)
  KM_VALUE(int, badge, SetBadge, 0)
  Q_PROPERTY(km::Rows* levels MEMBER levels CONSTANT)

 public:
  DyanmicScoreBoardProfile(GameData& gd, KeyValueStore& store, QObject* parent);
  /// Volume 1 to 3; any other volume leaves the rows empty and the caption blank.
  Q_INVOKABLE void GetVolume(int i);
  void DestroyDyanmicLevel() { levels->Clear(); }

  Rows* const levels;

 Q_SIGNALS:
  void changed();

 private:
  GameData& gd_;
  KeyValueStore& store_;
};

/// The profile page. It belongs to the shell, so it also opens over a level and holds its timer.
class UserProfile : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the app")
  KM_WIDGET(Panel, Profile)
  KM_WIDGET(Button, ThreeStarButton)
  KM_WIDGET(Label, Name)
  KM_WIDGET(Label, Rank)
  KM_WIDGET(Label, BestScore)
  KM_WIDGET(Label, Bestbonus)
  KM_WIDGET(Label, BestLevel)
  KM_WIDGET(Label, BestVolname)
  KM_WIDGET(Panel, NewUserBestScorePanel)
  KM_WIDGET(Panel, OldUserBestScorePanel)
  KM_WIDGET(Label, TotalCredits)
  KM_WIDGET(Label, VolumesCleared)
  KM_WIDGET(Picture, profileheaderScoreImg)
  KM_WIDGET(Picture, profileHeaderBadgeImg)
  KM_WIDGET(Choice, dropdown)
  Q_PROPERTY(km::Rows* volumes MEMBER volumes CONSTANT)
  Q_PROPERTY(km::DyanmicScoreBoardProfile* Dp MEMBER Dp CONSTANT)
  Q_PROPERTY(km::EarlierScorecard* earlier READ earlier CONSTANT)
  // The page's sync control shows whether attempts wait to be sent, and sends them.
  Q_PROPERTY(km::AttemptUpload* upload READ upload CONSTANT)

 public:
  UserProfile(Engine& engine, GameData& gd, KeyValueStore& store, startscript& shell, QObject* parent);
  static UserProfile* Instance();

  EarlierScorecard* earlier() const { return earlier_; }
  AttemptUpload* upload() const;
  void SetEarlier(EarlierScorecard* earlier) { earlier_ = earlier; }

  Q_INVOKABLE void openprofilePanel();
  void HomeSceneHeaderValues();
  Q_INVOKABLE void OffProfilePanel();
  Q_INVOKABLE void BackopenprofilePanel() { OffProfilePanel(); }
  /// The volume choices and the drop-down list the volumes that exist.
  void ShowVolInVolfilter();
  Q_INVOKABLE void OnThreeStarButton() { ThreeStarButton->SetVisible(true); }
  Q_INVOKABLE void OnSelectionOption(int option);

  /// Set by a full sign-out: the picture prompt may run again for the next player.
  bool ShowSuggestProfilePicFlag = true;

  /// One card per existing volume: name, credits, ring fill and whether every level is cleared.
  Rows* const volumes;
  DyanmicScoreBoardProfile* const Dp;

 Q_SIGNALS:
  /// A level's timer should stop (true) or go on (false) while the page covers it.
  void levelTimerHeld(bool held);
  void suggestPictureAsked();

 protected:
  void Awake() override;

 private:
  void FillVolumeCards();

  GameData& gd_;
  KeyValueStore& store_;
  startscript& shell_;
  EarlierScorecard* earlier_ = nullptr;
};

}  // namespace km
