#pragma once
// The earlier scorecard: the best level and per-volume results the server kept from before, cached
// encrypted in the player's folder so that it also opens offline.

#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"
#include "platform/json.h"
#include "platform/widgets.h"

namespace km {

class Disk;
class GameData;
class Http;
class UpdatePrompts;
class startscript;

/// The earlier scorecard panel of the profile page.
class EarlierScorecard : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the profile")
  KM_WIDGET(Panel, EarlierScoreCardPanel)
  KM_WIDGET(Label, OldScoreCardBestVolText)
  KM_WIDGET(Label, OldScoreCardBestLev)
  KM_WIDGET(Label, OldScoreCardBestCredits)
  KM_WIDGET(Label, OldScoreCardBestBonus)
  KM_WIDGET(Label, OldScoreVolNameText)
  KM_VALUE(int, badge, SetBadge, 0)
  Q_PROPERTY(km::Rows* rows MEMBER rows CONSTANT)
  Q_PROPERTY(km::Rows* volumeChoices MEMBER volumeChoices CONSTANT)

 public:
  EarlierScorecard(Engine& engine, GameData& gd, Http& http, Disk& disk, startscript& shell,
                   UpdatePrompts& prompts, QObject* parent);

  Q_INVOKABLE void ShowEarlierScorePanel();
  Q_INVOKABLE void HideEarlierScorePanel() { EarlierScoreCardPanel->Hide(); }
  /// The choices list the volumes that exist.
  void ShowVolInVolfilterOfOldScoreBoard();
  /// The rows of volume 1 to 3 from the last answer; any other volume shows none.
  Q_INVOKABLE void GetVolumeForOldScore(int i);
  /// The best values of an answer; missing parts read as "0".
  void IntegrateOldScoreBoardBestScore(const Json& answer);
  QString CachePath() const;

  Rows* const rows;
  Rows* const volumeChoices;

 Q_SIGNALS:
  void changed();

 private:
  Routine OldScoreBoardAPI();
  void Open();

  GameData& gd_;
  Http& http_;
  Disk& disk_;
  startscript& shell_;
  UpdatePrompts& prompts_;
  Json oldScoreAPIResponse = Json::object();
  bool running_ = false;
};

}  // namespace km
