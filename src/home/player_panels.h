#pragma once
// The shell's panels about the player's standing: profile, scorecards, leaderboard, feedback and the
// update prompts that the player's requests run first.

#include <QtQml/qqmlregistration.h>

#include "home/avatar_upload.h"
#include "home/earlier_scorecard.h"
#include "home/feedback.h"
#include "home/leaderboard.h"
#include "home/profile.h"
#include "home/scorecard_panel.h"
#include "home/update_prompts.h"

namespace km {

class Device;
class Disk;
class GameData;
class Http;
class KeyValueStore;
class startscript;

/// Owner of the profile, scorecard, leaderboard, feedback and update topics; it lives with the shell.
class PlayerPanels : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the shell")
  Q_PROPERTY(km::UpdatePrompts* updates MEMBER updates CONSTANT)
  Q_PROPERTY(km::UserProfile* profile MEMBER profile CONSTANT)
  Q_PROPERTY(km::EarlierScorecard* earlier MEMBER earlier CONSTANT)
  Q_PROPERTY(km::ScorecardPanel* scorecard MEMBER scorecard CONSTANT)
  Q_PROPERTY(km::Leaderboard* board MEMBER board CONSTANT)
  Q_PROPERTY(km::Feedback* feedback MEMBER feedback CONSTANT)
  Q_PROPERTY(km::Profileupload* avatar MEMBER avatar CONSTANT)

 public:
  struct Needs {
    Engine& engine;
    GameData& gd;
    KeyValueStore& store;
    Http& http;
    Disk& disk;
    startscript& shell;
    const Device& device;
    UpdatePrompts::World world;
    Gallery& gallery;
    Camera& camera;
    Cropper& cropper;
    std::function<bool()> hasOwnPicture;
  };
  explicit PlayerPanels(Needs needs);

  /// The volume filters list the volumes that exist; run at the end of every sign-in.
  void ShowExistingVolumes();

  UpdatePrompts* const updates;
  UserProfile* const profile;
  EarlierScorecard* const earlier;
  ScorecardPanel* const scorecard;
  Leaderboard* const board;
  Feedback* const feedback;
  Profileupload* const avatar;

 Q_SIGNALS:
  /// A panel that covers a level stops (true) or releases (false) the level's timer.
  void levelTimerHeld(bool held);
};

}  // namespace km
