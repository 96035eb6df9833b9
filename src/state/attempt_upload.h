#pragma once
// Sending the attempt queue to the learning server: after every level's end, and after a sign-in
// once the player confirms. One upload at a time; an accepted upload removes what it sent.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <optional>

#include "platform/behaviour.h"
#include "platform/json.h"
#include "platform/widgets.h"

namespace km {

class AttemptQueue;
class Connectivity;
class Disk;
class Http;
class KeyValueStore;
class LevelInPlay;
class Progress;
class ScoreCard;
class Session;

/// The quiz-completion upload, the sign-in re-stamp and the upload prompt.
class AttemptUpload : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the game state")
  KM_WIDGET(Button, EnableSync)
  KM_WIDGET(Button, DisableSync)
  KM_WIDGET(Label, RegContratsText)
  KM_WIDGET(Label, ConfirmSyncText)
  KM_WIDGET(Label, NoNetForSyncText)

 public:
  AttemptUpload(Engine& engine, Http& http, KeyValueStore& store, Disk& disk, Session& session,
                LevelInPlay& level, AttemptQueue& queue, ScoreCard& scores, Connectivity& connectivity,
                QString dataDir, QObject* parent);

  /// Clears the answer records of the attempt just queued and starts the upload.
  void SubmitYourQuizfinal();
  /// After a sign-in: re-stamps the queue with the new token and asks the player about it.
  Q_INVOKABLE void HandlingFromLogIn();
  Q_INVOKABLE void OnlineOrOfflinePopup();
  /// The player confirmed the upload.
  Q_INVOKABLE void SyncProfileDtata();
  bool Uploading() const { return running_ != 0; }

  bool IsHAndlingFromLogin = false, oncesynce = false, IsAttempSaveError = false, iSsignoufromlevel = false;
  int SelectedDropDown = 0;
  QString filesize;

 Q_SIGNALS:
  void loadingBarShown();
  void loadingBarHidden();
  void noInternetPanelShown();
  void confirmSyncShown();
  void confirmSyncHidden();
  void noNetForSyncShown();
  void confirmRegisterShown();
  /// The refusal's message for the quiz-attempt error pop-up, and whether it opens now.
  void attemptErrorMessage(const QString& message);
  void attemptErrorShown();
  void scorecardRefreshed(int volume);
  /// The profile was refreshed from an answer: organisation, rank and name texts.
  void profileRefreshed(const QString& organization, const QString& rank, const QString& name);

 private:
  Routine Run();
  Routine Ask(QString size);
  void SetSyncLook(bool pending);
  void RefreshProfile(const Json& detail);

  Http& http_;
  KeyValueStore& store_;
  Disk& disk_;
  Session& session_;
  LevelInPlay& level_;
  AttemptQueue& queue_;
  ScoreCard& scores_;
  Connectivity& connectivity_;
  QString dataDir_;
  int running_ = 0;
  bool again_ = false;

  // The sign-in that ended inside a level: its notice follows the answer to a request sent after
  // the level's end, and goes for that sign-in whoever has signed in since.
  struct SignOut {
    QString token, userId, serial;
    int from;  // the first request whose answer may send it
  };
  std::optional<SignOut> signOut_;
  int requests_ = 0;
};

}  // namespace km
