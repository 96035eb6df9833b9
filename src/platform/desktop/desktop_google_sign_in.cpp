/*
 * Signs the player in to Google through the system browser, or silently with a refresh token kept
 * from earlier. SignIn and SignInSilently both go through Begin, which cancels a sign-in under way
 * and starts one flow as a routine. Interactive gets a code through the browser and trades it for
 * tokens; Silent sends the refresh token instead. Both end in Deliver, which checks the ID token,
 * stores the tokens and builds the result. Results leave through Complete, which hands over
 * `done_` and so closes the sign-in.
 */
#include "platform/desktop/desktop_google_sign_in.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include "platform/desktop/loopback_redirect.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/log.h"

namespace km {
namespace {

constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

/// `bytes` from the system's secure source, as URL-safe text.
QString RandomUrlText(int bytes) {
  QByteArray data(bytes, Qt::Uninitialized);
  // fillRange counts 32-bit words, so `bytes` must be a multiple of 4 or the tail stays unfilled.
  // 32 bytes are 8 words and give 43 characters of text.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(data.data()), bytes / 4);
  return QString::fromLatin1(data.toBase64(kBase64Url));
}

// The hash is taken over the verifier's text, not the random bytes behind it, because the text is
// what the token address receives and hashes again.
QString S256(const QString& verifier) {
  return QString::fromLatin1(
      QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256).toBase64(kBase64Url));
}

// A missing field and one that is not a string both give an empty text, so callers need a single
// check.
QString Text(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

/// The claims of an ID token. It came straight from the token address over a safe channel, so its
/// signature is left to the cloud service that accepts it.
std::optional<Json> Claims(const QString& idToken) {
  const QStringList parts = idToken.split(QLatin1Char('.'));
  // A signed token has three parts, header, payload and signature; the claims are in the middle
  // one. An empty text splits into one part and is turned away here.
  if (parts.size() != 3) return std::nullopt;
  const QByteArray payload = QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding);
  auto claims = ParseJson(payload.toStdString());
  if (!claims || !claims->is_object()) return std::nullopt;
  return claims;
}

// The audience may be one string or an array of them; in an array one match is enough.
bool HasAudience(const Json& claims, const QString& clientId) {
  const auto aud = claims.find("aud");
  if (aud == claims.end()) return false;
  if (aud->is_string()) return QString::fromStdString(aud->get<std::string>()) == clientId;
  if (!aud->is_array()) return false;
  for (const auto& one : *aud)
    if (one.is_string() && QString::fromStdString(one.get<std::string>()) == clientId) return true;
  return false;
}

/// name=value pairs with every reserved character encoded ("+" and "/" included).
QByteArray Form(const QList<QPair<QString, QString>>& pairs) {
  QByteArray form;
  for (const auto& [name, value] : pairs) {
    if (!form.isEmpty()) form += '&';
    form += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
  }
  return form;
}

}  // namespace

DesktopGoogleSignIn::DesktopGoogleSignIn(Engine& engine, Http& http, GoogleEndpoints endpoints,
                                         Browser browser, QObject* parent)
    : Behaviour(engine, parent),
      http_(http),
      endpoints_(std::move(endpoints)),
      browser_(std::move(browser)) {}

DesktopGoogleSignIn::~DesktopGoogleSignIn() = default;

void DesktopGoogleSignIn::Configure(const GoogleSignInConfiguration& configuration) {
  configuration_ = configuration;
}

void DesktopGoogleSignIn::SignIn(Done done) { Begin(std::move(done), &DesktopGoogleSignIn::Interactive); }

void DesktopGoogleSignIn::SignInSilently(Done done) { Begin(std::move(done), &DesktopGoogleSignIn::Silent); }

void DesktopGoogleSignIn::Begin(Done done, Routine (DesktopGoogleSignIn::*flow)()) {
  Cancel();
  // Set before the flow starts: a flow can fail before its first wait, and Complete then needs the
  // callback.
  done_ = std::move(done);
  routine_ = StartRoutine((this->*flow)());
}

void DesktopGoogleSignIn::Cancel() {
  // `done_` marks a sign-in under way. Once Complete has taken it, there is nothing left to cancel
  // and the result already queued still arrives.
  if (!done_) return;
  // The routine is stopped first, because its waits read `redirect_` and `call_`, which are
  // cleared next.
  if (routine_) StopRoutine(routine_);
  redirect_.reset();
  if (call_ && !call_->Done()) http_.Cancel(call_);
  call_.reset();
  LogInfo("Google sign-in cancelled");
  Complete({.outcome = GoogleSignInResult::Outcome::Cancelled});
}

void DesktopGoogleSignIn::SignOut() {
  accessToken_.clear();
  refreshToken_.clear();
}

void DesktopGoogleSignIn::Disconnect() {
  // The refresh token is preferred, as revoking it ends the whole grant. The answer is not waited
  // for, and the tokens are forgotten here either way.
  const QString token = refreshToken_.isEmpty() ? accessToken_ : refreshToken_;
  if (!token.isEmpty() && SafeEndpoint(endpoints_.revoke)) {
    http_.Send({.url = endpoints_.revoke.toString(),
                .body = Form({{QStringLiteral("token"), token}}),
                .contentType = QStringLiteral("application/x-www-form-urlencoded"),
                .timeout = 30});
  }
  SignOut();
}

void DesktopGoogleSignIn::Complete(GoogleSignInResult result) {
  // Both marks of a running sign-in are cleared now, not at the next frame, so a new one can begin
  // before this result is delivered.
  routine_ = 0;
  // Handed over at the next frame, never from inside the call that started the sign-in.
  Invoke(QStringLiteral("google_sign_in_result"), 0,
         [done = std::exchange(done_, nullptr), result = std::move(result)] { done(result); });
}

void DesktopGoogleSignIn::Fail(const QString& error) {
  LogWarning("Google sign-in failed: " + error);
  Complete({.outcome = GoogleSignInResult::Outcome::Faulted, .errors = {error}, .faultText = error});
}

QByteArray DesktopGoogleSignIn::ClientForm() const {
  QByteArray form = Form({{QStringLiteral("client_id"), configuration_.webClientId}});
  // The secret is optional; without one the parameter is left out, not sent empty.
  if (!endpoints_.clientSecret.isEmpty())
    form += '&' + Form({{QStringLiteral("client_secret"), endpoints_.clientSecret}});
  return form;
}

std::shared_ptr<HttpCall> DesktopGoogleSignIn::PostForm(const QByteArray& form) {
  return http_.Send({.url = endpoints_.token.toString(),
                     .body = form + '&' + ClientForm(),
                     .contentType = QStringLiteral("application/x-www-form-urlencoded"),
                     .headers = {{"Accept", "application/json"}},
                     .timeout = 60});
}

Routine DesktopGoogleSignIn::Interactive() {
  if (configuration_.webClientId.isEmpty() || !SafeEndpoint(endpoints_.authorize) ||
      !SafeEndpoint(endpoints_.token)) {
    Fail(QStringLiteral("Google sign-in is not set up on this device"));
    co_return;
  }
  // The listener must be up before the browser opens, since its address is part of the request.
  redirect_ = std::make_unique<LoopbackRedirect>();
  if (!redirect_->Listening()) {
    redirect_.reset();
    Fail(QStringLiteral("Google sign-in could not wait for the browser"));
    co_return;
  }
  const QString redirectUri = redirect_->Address();
  // The browser's address carries just the hash of the verifier. The verifier itself goes out with
  // the code later, which ties the exchange to this request.
  const QString verifier = RandomUrlText(32);
  const QString state = RandomUrlText(16);
  // The account's id comes from the ID token, so one is always asked for; it is handed on only when
  // the configuration wants it.
  QString scope = QStringLiteral("openid profile");
  if (configuration_.requestEmail) scope += QStringLiteral(" email");

  QUrl url = endpoints_.authorize;
  // A query already in the configured address is kept: "a=1" becomes "a=1&response_type=code" and
  // so on.
  QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
  if (!query.isEmpty()) query += '&';
  query += Form({{QStringLiteral("response_type"), QStringLiteral("code")},
                 {QStringLiteral("client_id"), configuration_.webClientId},
                 {QStringLiteral("redirect_uri"), redirectUri},
                 {QStringLiteral("scope"), scope},
                 {QStringLiteral("state"), state},
                 {QStringLiteral("code_challenge"), S256(verifier)},
                 {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
                 {QStringLiteral("access_type"), QStringLiteral("offline")}});
  // Form has already percent-encoded the text, so it is set as encoded text.
  url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
  if (!browser_(url)) {
    redirect_.reset();
    Fail(QStringLiteral("No browser could be opened for the Google sign-in"));
    co_return;
  }
  LogInfo("Google sign-in: waiting for the browser");

  const double deadline = engine().clock().Now() + endpoints_.timeout;
  co_await Until{
      [this, deadline] { return redirect_->Answer().has_value() || engine().clock().Now() >= deadline; }};
  // This is a copy, so it outlives the listener closed on the next line. An answer that arrives in
  // the same frame as the deadline still counts, because the answer is tested and not the clock.
  const auto answer = redirect_->Answer();
  redirect_.reset();
  if (!answer) {
    LogInfo("Google sign-in: the browser did not come back in time");
    Complete({.outcome = GoogleSignInResult::Outcome::Cancelled});
    co_return;
  }
  // Checked first: an answer that does not carry this request's state may come from any page.
  if (answer->value(QStringLiteral("state")) != state) {
    Fail(QStringLiteral("The answer to the Google sign-in did not belong to this sign-in"));
    co_return;
  }
  const QString error = answer->value(QStringLiteral("error"));
  // A refusal by the player is reported as Cancelled; other errors go through Fail as Faulted.
  if (error == QLatin1String("access_denied")) {
    LogInfo("Google sign-in: the player said no");
    Complete({.outcome = GoogleSignInResult::Outcome::Cancelled});
    co_return;
  }
  const QString code = answer->value(QStringLiteral("code"));
  if (!error.isEmpty() || code.isEmpty()) {
    const QString description = answer->value(QStringLiteral("error_description"));
    Fail(QStringLiteral("Google refused the sign-in: %1")
             .arg(description.isEmpty() ? (error.isEmpty() ? QStringLiteral("no code") : error)
                                        : description));
    co_return;
  }

  // The redirect address is sent again because the token address compares it with the one in the
  // browser request. The listener is closed by now; only the text matters.
  call_ = PostForm(Form({{QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
                         {QStringLiteral("code"), code},
                         {QStringLiteral("redirect_uri"), redirectUri},
                         {QStringLiteral("code_verifier"), verifier}}));
  co_await Until{[this] { return call_->Done(); }};
  // The exchange empties `call_` first, while the temporary pointer keeps the result alive until
  // Deliver returns.
  Deliver(std::exchange(call_, nullptr)->Result());
}

Routine DesktopGoogleSignIn::Silent() {
  // Deliver fills the refresh token and SignOut clears it, so a silent sign-in needs an earlier
  // successful one.
  if (refreshToken_.isEmpty() || !SafeEndpoint(endpoints_.token)) {
    Fail(QStringLiteral("Sign in required"));
    co_return;
  }
  call_ = PostForm(Form({{QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                         {QStringLiteral("refresh_token"), refreshToken_}}));
  co_await Until{[this] { return call_->Done(); }};
  Deliver(std::exchange(call_, nullptr)->Result());
}

void DesktopGoogleSignIn::Deliver(const HttpResult& result) {
  if (result.networkError) {
    Fail(QStringLiteral("No answer from the Google sign-in: %1").arg(result.error));
    return;
  }
  const auto json = ParseJson(result.body.toStdString());
  const bool isObject = json && json->is_object();
  if (!result.Ok()) {
    // The most telling reason wins: the description, then the error code, then the status, such as
    // "HTTP 500".
    QString why = isObject ? Text(*json, "error_description") : QString();
    if (why.isEmpty() && isObject) why = Text(*json, "error");
    if (why.isEmpty()) why = QStringLiteral("HTTP %1").arg(result.status);
    Fail(QStringLiteral("Google refused the sign-in: %1").arg(why));
    return;
  }
  const QString idToken = isObject ? Text(*json, "id_token") : QString();
  const auto claims = Claims(idToken);
  // A body that is no JSON object gave an empty ID token and ends here, so `json` can be read
  // without a check below.
  if (!claims) {
    Fail(QStringLiteral("Google sent no readable ID token"));
    return;
  }
  const QString userId = Text(*claims, "sub");
  // The token must name a user and be issued for this client id; nothing is stored before both
  // hold.
  if (userId.isEmpty() || !HasAudience(*claims, configuration_.webClientId)) {
    Fail(QStringLiteral("Google sent an ID token meant for another app"));
    return;
  }
  accessToken_ = Text(*json, "access_token");
  // An answer to a refresh often brings no new refresh token; the old one is then kept, or the
  // next silent sign-in would fail.
  if (const QString refresh = Text(*json, "refresh_token"); !refresh.isEmpty()) refreshToken_ = refresh;

  GoogleSignInResult signedIn{.outcome = GoogleSignInResult::Outcome::SignedIn};
  // The email and the ID token are passed on only when the configuration asked for them, though
  // the ID token was needed above in any case.
  signedIn.user = {.displayName = Text(*claims, "name"),
                   .email = configuration_.requestEmail ? Text(*claims, "email") : QString(),
                   .userId = userId,
                   .imageUrl = Text(*claims, "picture"),
                   .idToken = configuration_.requestIdToken ? idToken : QString()};
  LogInfo("Google sign-in: signed in");
  Complete(std::move(signedIn));
}

}  // namespace km
