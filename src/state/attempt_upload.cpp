/*
 * Uploads queued attempts and carries the server's answer back to the queue, the scores, the
 * profile and the screens. One Run routine works at a time; a request that comes meanwhile asks it
 * for another pass. After a sign-in, the waiting attempts are restamped and the player is asked
 * first, and only the confirmation starts the upload. Since the session can change while an answer
 * is awaited, results reach the screens only if it is still the one that sent them. A sign-out
 * during a level is kept aside with its own token, and its notice follows the upload.
 */
#include "state/attempt_upload.h"

#include <QDateTime>
#include <cmath>

#include "platform/engine.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/answer.h"
#include "state/attempt_queue.h"
#include "state/connectivity.h"
#include "state/disk.h"
#include "state/level_play.h"
#include "state/score_card.h"
#include "state/session.h"
#include "state/user_detail.h"

namespace km {

AttemptUpload::AttemptUpload(Engine& engine, Http& http, KeyValueStore& store, Disk& disk, Session& session,
                             LevelInPlay& level, AttemptQueue& queue, ScoreCard& scores,
                             Connectivity& connectivity, QString dataDir, QObject* parent)
    : Behaviour(engine, parent),
      http_(http),
      store_(store),
      disk_(disk),
      session_(session),
      level_(level),
      queue_(queue),
      scores_(scores),
      connectivity_(connectivity),
      dataDir_(std::move(dataDir)) {}

// The answers are already copied into the queued record, so the list can be emptied for the next
// level.
void AttemptUpload::SubmitYourQuizfinal() {
  level_.quizQuestionListAnsforSubmit = Json::array();
  // The token and ids are copied now because the session may be another's by the time an answer
  // comes. A second call does not replace them. requests_ is the number of the next request: if it
  // is 4, the answer to request 3, already under way, does not release the notice, but that of
  // request 4 does.
  if (iSsignoufromlevel && !signOut_)
    signOut_ = SignOut{session_.token, session_.userId, session_.serial, requests_};
  if (running_) {
    again_ = true;  // records queued meanwhile go with the next run
    return;
  }
  running_ = StartRoutine(Run());
}

// Exactly one of the two marks is shown.
void AttemptUpload::SetSyncLook(bool pending) {
  EnableSync->SetVisible(pending);
  DisableSync->SetVisible(!pending);
}

// Sends the older queue first, then the current one, each as one request, and repeats while new
// records were announced. It gives up control at the wait for an answer, so session, queue and
// flags may all differ after it.
Routine AttemptUpload::Run() {
  bool networkFailed = false;
  do {
    // Cleared before the queues are read, so a call that arrives during the pass is not lost.
    again_ = false;
    IsAttempSaveError = false;
    // Both paths are worked out once per pass, so a change of user during the first wait does not
    // redirect the second request.
    for (const QString& path : {queue_.OlderPath(), queue_.CurrentPath()}) {
      if (!disk_.Exists(path)) continue;
      auto batch = queue_.ForUpload(path);
      if (!batch) continue;
      // The answer belongs to the session that sent the request, whoever is signed in when it comes.
      const int epoch = session_.Epoch();
      const int number = requests_++;
      HttpRequest request;
      request.url =
          connectivity_.IPServer() + QStringLiteral("/tesswebservice/games/v2/qdr_quizcomplete.php");
      request.body = QByteArray::fromStdString(batch->document);
      request.contentType = QStringLiteral("application/json");
      request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
      auto call = http_.Send(request);
      // The lambda refers to call, which lives in the routine's own frame until the answer is
      // there.
      co_await Until{[&call] { return call->Done(); }};
      const HttpResult& result = call->Result();
      const bool sameSession = session_.Epoch() == epoch;

      // The batch stays queued. The other queue is still tried, but networkFailed prevents a
      // further pass that would probably fail as well.
      if (result.networkError || result.status >= 400) {
        LogError("API ERROR " + result.error.toStdString());
        networkFailed = true;
        connectivity_.isConnectedToInternet = false;
        if (IsHAndlingFromLogin) {
          Q_EMIT loadingBarHidden();
          Q_EMIT noInternetPanelShown();
          IsHAndlingFromLogin = false;
        }
        oncesynce = false;
        connectivity_.CheckForNet();
        SetSyncLook(true);
        continue;
      }
      // An answer that says nothing keeps the attempts queued; the upload the player confirmed ends
      // there too, or its loading bar would never go.
      auto saysNothing = [this] {
        if (!IsHAndlingFromLogin) return;
        Q_EMIT loadingBarHidden();
        oncesynce = false;
        IsHAndlingFromLogin = false;
      };
      // Status 400 and above was handled before, so this catches answers such as 204 or 302.
      if (result.status != 200) {
        saysNothing();
        continue;
      }
      if (!disk_.Write(dataDir_ + QStringLiteral("/quizcompleteResponse.txt"), result.body))
        LogWarning("The last quiz-completion answer could not be kept");
      const QByteArray& text = result.body;
      const auto parsed = text.contains("status") ? ParseJson(text.toStdString()) : std::nullopt;
      if (!parsed || !parsed->is_object()) {
        saysNothing();
        continue;
      }
      const Json& answer = *parsed;
      // A status that is missing or not a string becomes empty text, which is treated as a
      // refusal.
      const auto status = answer.contains("status") && answer["status"].is_string()
                              ? answer["status"].get<std::string>()
                              : std::string();
      // The records leave the queue even if the session has changed, because the server has them
      // and the batch names its own file. Scores and screens are touched only for the session that
      // sent it.
      if (status == "success") {
        if (!queue_.Accepted(*batch))
          LogError("The accepted attempts could not yet be removed from the queue");
        if (sameSession) {
          queue_.SyncMarks();
          // An answer without a score card says nothing about the progress: it stays.
          if (text.contains("scorecard_all")) scores_.IntegrateScoreCardAll(text, answer);
          scores_.IntegrateBestScore(text, answer);
          if (IsHAndlingFromLogin) {
            RegContratsText->SetText(
                QStringLiteral("All attempts have been submitted to cloud successfully."));
            Q_EMIT loadingBarHidden();
            Q_EMIT confirmSyncHidden();
            Invoke(QStringLiteral("CallConfirmSync"), 0.2, [this] { Q_EMIT confirmRegisterShown(); });
            Q_EMIT scorecardRefreshed(SelectedDropDown);
            oncesynce = false;
            IsHAndlingFromLogin = false;
          }
          SetSyncLook(false);
        }
      } else if (sameSession) {
        // Any other status is a refusal: the records stay queued, and the player sees the server's
        // message or, without one, the time-out text.
        const QString message =
            text.contains("message")
                ? AnswerText(answer, "message")
                : QStringLiteral(
                      "Your session has timed out, please Sign In again and re-try. Your attempts will "
                      "sync automatically on your next Sign In.");
        Q_EMIT attemptErrorMessage(message);
        // A confirmed upload shows the error by itself and clears the flag. Otherwise
        // IsAttempSaveError stays set until a later pass begins.
        if (IsHAndlingFromLogin) {
          Q_EMIT loadingBarHidden();
          Q_EMIT confirmSyncHidden();
          oncesynce = false;
          IsHAndlingFromLogin = false;
          Invoke(QStringLiteral("CallAteemperrorpopup"), 0.2, [this] { Q_EMIT attemptErrorShown(); });
          IsAttempSaveError = false;
        } else {
          IsAttempSaveError = true;
        }
        if (level_.IsOnGAmeQuit) Q_EMIT attemptErrorShown();
        SetSyncLook(true);
      }
      // A late answer must not put one player's profile into another's session.
      if (sameSession) {
        if (text.contains("userDetail")) RefreshProfile(AnswerNode(answer, "userDetail"));
        session_.AppVersion = AnswerText(answer, "android_latest_app_version");
        store_.SetString("AppVersion", session_.AppVersion);
      }
      // Reached after a success or a refusal, but not after a network failure or an answer that
      // says nothing; the end of the routine deals with those.
      if (signOut_ && number >= signOut_->from) {
        // The record was written at the sign-out; writing it again would take a wiped store's values.
        iSsignoufromlevel = false;
        connectivity_.SendSignOutNotice(signOut_->token, signOut_->userId, signOut_->serial);
        signOut_.reset();
      }
    }
  } while (again_ && !networkFailed);
  // New calls start a routine of their own from here. Records announced before a network failure
  // wait for that.
  running_ = 0;
  if (IsHAndlingFromLogin) {
    // The confirmed upload found nothing left to send, or its answer went to an earlier sign-in.
    Q_EMIT loadingBarHidden();
    oncesynce = false;
    IsHAndlingFromLogin = false;
  }
  if (signOut_) {
    // Without an answer the server ends that sign-in when it runs out; no later upload, perhaps of
    // another player, may send it.
    if (networkFailed)
      LogWarning("The sign-out notice was not sent: the upload before it got no answer");
    else
      connectivity_.SendSignOutNotice(signOut_->token, signOut_->userId, signOut_->serial);
    iSsignoufromlevel = false;
    signOut_.reset();
  }
}

// The date of birth arrives as seconds since 1970 and is shown in local time: 86400 reads
// 01/02/1970 where local time is UTC. Without one, the date stays empty.
void AttemptUpload::RefreshProfile(const Json& detail) {
  const QString dob = AnswerText(AnswerNode(detail, "profile"), "dob");
  QString date;
  if (!dob.isEmpty())
    date =
        QDateTime::fromSecsSinceEpoch(dob.toLongLong()).toLocalTime().toString(QStringLiteral("MM/dd/yyyy"));
  TakeUserDetail(store_, session_, detail, date);
  Q_EMIT profileRefreshed(session_.Organization, session_.rank,
                          (session_.userFirstName + QLatin1Char(' ') + session_.userSecondName).toUpper());
}

// Does nothing unless a sign-in is being handled. If there is a current queue, the flag stays set
// for the upload to clear; with only an older queue, the question is asked and the flag cleared at
// once.
void AttemptUpload::HandlingFromLogIn() {
  if (!IsHAndlingFromLogin) return;
  try {
    if (disk_.Exists(queue_.CurrentPath())) {
      // Queued records carry the token of the sign-in they were made under, so they get the
      // present one before the player can confirm the upload.
      if (!queue_.Restamp()) LogError("The queued attempts could not be re-stamped");
      oncesynce = false;
      queue_.SyncMarks();
      OnlineOrOfflinePopup();
      SetSyncLook(true);
    } else {
      if (!queue_.Records(queue_.OlderPath()).empty()) OnlineOrOfflinePopup();
      IsHAndlingFromLogin = false;
      SetSyncLook(false);
      queue_.SyncMarks();
    }
  } catch (const std::exception& error) {
    LogException("HandlingFromLogIn", error);
  }
}

// Each file is rounded to whole kilobytes before adding: 1500 bytes count as 1 KB and 300 bytes as
// 0. A sum of 1024 still reads "1024 KB", while 1600 becomes "2 MB".
void AttemptUpload::OnlineOrOfflinePopup() {
  double kilobytes = 0;
  for (const QString& path : {queue_.OlderPath(), queue_.CurrentPath()})
    if (disk_.Exists(path)) kilobytes += std::nearbyint(double(disk_.Size(path)) / 1024.0);
  filesize = kilobytes > 1024 ? QString::number(std::nearbyint(kilobytes / 1024.0)) + QStringLiteral(" MB")
                              : QString::number(kilobytes) + QStringLiteral(" KB");
  StartRoutine(Ask(filesize));
}

// Takes the size by value because the routine outlives the call that starts it.
Routine AttemptUpload::Ask(QString size) {
  const QString opening =
      QStringLiteral("Some of your earlier attempts have not been submitted to cloud. Approx. ");
  bool reachable = false, answered = false;
  // The callback writes to locals of this routine, which stay alive because it waits for answered
  // before going on.
  StartRoutine(connectivity_.checkInternetConnectionforAllCases([&](bool ok) {
    reachable = ok;
    answered = true;
  }));
  co_await Until{[&] { return answered; }};
  connectivity_.isConnectedToInternet = reachable;
  if (reachable) {
    ConfirmSyncText->SetText(opening + size +
                             QStringLiteral(" of data will be uploaded. Please confirm to submit."));
    Q_EMIT confirmSyncShown();
  } else {
    NoNetForSyncText->SetText(
        opening + size +
        QStringLiteral(" of data will be uploaded. To submit please connect with internet "
                       "and then try."));
    Q_EMIT noNetForSyncShown();
  }
}

// oncesynce ignores further presses until the upload has ended. Both flags are set before the
// upload starts, so that its outcome, or that of a run already under way, closes the loading bar.
void AttemptUpload::SyncProfileDtata() {
  if (oncesynce) return;
  IsHAndlingFromLogin = true;
  oncesynce = true;
  Q_EMIT loadingBarShown();
  SubmitYourQuizfinal();
}

}  // namespace km
