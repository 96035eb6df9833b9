#pragma once
// Google sign-in on the desktop: the OAuth 2.0 authorization-code flow in the system browser, with a
// PKCE (S256) challenge, a random state checked on return and a one-shot loopback redirect, then the
// code exchanged for tokens. Runs as a routine of the frame loop, so results arrive on the main thread.
// The refresh token and access token stay in memory: a silent sign-in is possible only in the same run.

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "platform/behaviour.h"
#include "platform/desktop/google_endpoints.h"
#include "platform/google_sign_in.h"

namespace km {

class Http;
class HttpCall;
struct HttpResult;
class LoopbackRedirect;

class DesktopGoogleSignIn : public Behaviour, public GoogleSignInClient {
  Q_OBJECT

 public:
  /// Opens the authorization address for the player; false when nothing took it.
  using Browser = std::function<bool(const QUrl&)>;

  DesktopGoogleSignIn(Engine& engine, Http& http, GoogleEndpoints endpoints, Browser browser,
                      QObject* parent);
  ~DesktopGoogleSignIn() override;

  void Configure(const GoogleSignInConfiguration& configuration) override;
  void SignIn(Done done) override;
  void SignInSilently(Done done) override;
  void Cancel() override;
  void SignOut() override;
  void Disconnect() override;

 private:
  Routine Interactive();
  Routine Silent();
  /// Posts `form` with the client's own pairs to the token address.
  std::shared_ptr<HttpCall> PostForm(const QByteArray& form);
  /// Reads the token address's answer into the result of the sign-in.
  void Deliver(const HttpResult& result);
  void Begin(Done done, Routine (DesktopGoogleSignIn::*flow)());
  void Complete(GoogleSignInResult result);
  void Fail(const QString& error);
  QByteArray ClientForm() const;

  Http& http_;
  GoogleEndpoints endpoints_;
  Browser browser_;
  GoogleSignInConfiguration configuration_;
  Done done_;
  int routine_ = 0;
  std::unique_ptr<LoopbackRedirect> redirect_;
  std::shared_ptr<HttpCall> call_;
  QString accessToken_;
  QString refreshToken_;
};

}  // namespace km
