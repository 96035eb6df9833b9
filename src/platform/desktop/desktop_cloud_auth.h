#pragma once
// The cloud authentication client on the desktop: the Google ID token is posted over a safe channel to
// the configured address, as JSON {"idToken": ..., "provider": "google"}. An answer of 2xx accepts it;
// any other carries {"error": {"code": n, "message": ...}} or counts by its status. Results arrive on
// the main thread at a frame.

#include <QUrl>

#include "platform/behaviour.h"
#include "platform/google_sign_in.h"

namespace km {

class Http;

class DesktopCloudAuth : public Behaviour, public CloudAuthClient {
  Q_OBJECT

 public:
  /// The code of a sign-in that got no answer at all.
  static constexpr int kNoAnswer = -1;

  DesktopCloudAuth(Engine& engine, Http& http, QUrl address, QObject* parent);

  void CheckDependencies(std::function<void(const CloudDependencies&)> done) override;
  void SignInWithGoogleIdToken(const QString& idToken,
                               std::function<void(const CloudSignInResult&)> done) override;

 private:
  Routine Exchange(QString idToken, std::function<void(const CloudSignInResult&)> done);

  Http& http_;
  QUrl address_;
};

}  // namespace km
