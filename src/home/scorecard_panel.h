#pragma once
// The shell's scorecard panel: the player's totals and one row per level of Volume 1 or 2.

#include <QtQml/qqmlregistration.h>

#include "platform/widgets.h"

namespace km {

class GameData;
class KeyValueStore;

/// The scorecard panel with its two volume cards; the second only for the client firm's players.
class ScorecardPanel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the shell")
  KM_WIDGET(Panel, userDetailsPanel)
  KM_WIDGET(Button, Volume1FilterButton)
  KM_WIDGET(Button, Volume2FilterButton)
  KM_WIDGET(Label, BestLevelCreditScoreText)
  KM_WIDGET(Label, BestLevelText)
  KM_WIDGET(Label, BestVolumeText)
  KM_WIDGET(Label, TotalCreditsText)
  KM_WIDGET(Label, TotalBonusCreditsText)
  KM_VALUE(int, card, SetCard, 1)
  Q_PROPERTY(km::Rows* rows MEMBER rows CONSTANT)

 public:
  /// Levels a card shows at most.
  static constexpr int kRows = 10;
  ScorecardPanel(GameData& gd, KeyValueStore& store, QObject* parent);

  Q_INVOKABLE void ShowUserDetailsPanel();
  Q_INVOKABLE void HideUserDetailsPanel();
  Q_INVOKABLE void setVol1Card();
  Q_INVOKABLE void setVol2Card();

  /// One row per level the server configured for the card's volume: time, attempts, credits and the
  /// unsent mark.
  Rows* const rows;

 Q_SIGNALS:
  void changed();
  void levelTimerHeld(bool held);

 private:
  void FillCard(int volume);

  GameData& gd_;
  KeyValueStore& store_;
};

}  // namespace km
