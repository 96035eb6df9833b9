#pragma once
// The server's score card and best score, merged into the local progress.

#include <QByteArray>
#include <QObject>

#include "platform/json.h"

namespace km {

class KeyValueStore;
class Progress;
class Session;
class Tuning;

/// Rebuilds the progress arrays from a login or upload answer.
class ScoreCard : public QObject {
  Q_OBJECT

 public:
  ScoreCard(KeyValueStore& store, Progress& progress, const Tuning& tuning, const Session& session,
            QObject* parent = nullptr);

  /// Rebuilds every volume's progress from "scorecard_all" (all zero without it). Levels marked unsent
  /// keep their local progress: the server has not yet seen their queued attempts. Entries with a bad
  /// level or number are skipped.
  void IntegrateScoreCardAll(const QByteArray& answerText, const Json& answer);
  /// Copies "bestScore" into the best-score keys when it has an "id".
  void IntegrateBestScore(const QByteArray& answerText, const Json& answer);

 Q_SIGNALS:
  /// The sum of the three volumes' credits, for the header.
  void headerCreditsChanged(int total);
  /// The home header should reload what it shows of the progress.
  void levelDataChanged();

 private:
  KeyValueStore& store_;
  Progress& progress_;
  const Tuning& tuning_;
  const Session& session_;
};

}  // namespace km
