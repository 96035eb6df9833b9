/*
 * Runs the desktop Google sign-in end to end against a local server that plays both Google and the
 * cloud back end, with a function object as the browser. SignIn hands an address to the browser,
 * which follows the provider's redirect to the game's own listener; the code found there is traded
 * at /token for an ID token, which DesktopCloudAuth then posts to /cloud. Server handlers run on
 * other threads, so they take the Provider's mutex. Results reach the tests through callbacks
 * during engine steps, so a test pumps frames until one is set. The last test checks the endpoint
 * settings alone.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QUrlQuery>
#include <chrono>
#include <mutex>
#include <thread>

#include "platform/desktop/desktop_cloud_auth.h"
#include "platform/desktop/desktop_google_sign_in.h"
#include "platform/desktop/google_endpoints.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/reachability.h"
#include "support/loopback_server.h"

namespace km {
namespace {

using test::LoopbackServer;
using Outcome = GoogleSignInResult::Outcome;

const QString kClientId = QStringLiteral("4242-keelmark.apps.example");

// JWT parts and PKCE challenges use the URL alphabet without padding: a 32-byte SHA-256 digest
// becomes 43 characters here, where plain base64 gives 44 with a trailing '='.
QByteArray Base64Url(const QByteArray& bytes) {
  return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Joins header, claims and signature with dots, the shape of a signed JWT. The third part is a
// constant, not computed from the claims, so changing a claim needs no new signature.
std::string IdToken(const Json& claims) {
  return (Base64Url(R"({"alg":"RS256"})") + '.' + Base64Url(QByteArray::fromStdString(DumpJson(claims))) +
          ".c2lnbmF0dXJl")
      .toStdString();
}

/// Every line the game logs while it lives.
struct LogCapture {
  // Static because Qt's message handler is a plain function pointer, so the lambda below cannot
  // capture an instance. The lock is there since messages may be logged from other threads.
  static inline std::mutex mutex;
  static inline QStringList lines;
  // Installing the handler in the initializer starts the capture with the object's life and keeps
  // the old handler for the destructor to put back.
  QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        std::lock_guard lock(mutex);
        lines << m;
      });
  ~LogCapture() {
    qInstallMessageHandler(previous);
    // The list is static and outlives the object, so it is emptied to keep one test's log out of
    // the next.
    lines.clear();
  }
  QString All() const {
    std::lock_guard lock(mutex);
    return lines.join('\n');
  }
};

/// A small identity provider: it grants a code at once (or refuses, or answers with another state),
/// and its token address checks the code, the redirect and the PKCE verifier as a real one does.
struct Provider {
  // Grant runs the whole flow. Deny and ForgedState change the redirect from /authorize,
  // RejectCode makes /token answer 400, and OtherAudience issues a token whose aud claim is not
  // kClientId.
  enum class Mode { Grant, Deny, ForgedState, OtherAudience, RejectCode };
  Mode mode = Mode::Grant;
  std::mutex mutex;
  // Query of the latest /authorize request; /token compares the redirect address and the PKCE
  // challenge with it.
  QUrlQuery authorize;
  // Counted before the checks, so refused requests and refreshes count too.
  int tokenRequests = 0;
  QStringList revoked;
  // The latest token issued, which /cloud compares with the one it is sent.
  std::string idToken;

  Json Claims() const {
    Json claims = {{"iss", "http://127.0.0.1"},
                   {"aud", mode == Mode::OtherAudience ? "another-app" : kClientId.toStdString()},
                   {"sub", "1077"},
                   {"email", "ada@example.org"},
                   {"name", "Ada Deck"}};
    return claims;
  }

  void Routes(httplib::Server& s) {
    s.Get("/authorize", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      // Parsed from the raw target so that percent-encoding is left for QUrlQuery to handle.
      // Without a '?', find gives npos, and npos + 1 wraps to 0, so the whole target would be
      // parsed.
      authorize = QUrlQuery(QString::fromStdString(req.target.substr(req.target.find('?') + 1)));
      std::string state = req.get_param_value("state");
      if (mode == Mode::ForgedState) state = "forged";
      // The code travels percent-encoded as "4%2Fgranted%20code", while /token expects "4/granted
      // code", so a client that does not decode the redirect is refused.
      const std::string back = req.get_param_value("redirect_uri") + "?state=" + state +
                               (mode == Mode::Deny ? "&error=access_denied" : "&code=4%2Fgranted%20code");
      res.set_redirect(back);
    });
    s.Post("/token", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      ++tokenRequests;
      const auto param = [&](const char* name) { return req.get_param_value(name); };
      // PKCE S256: the base64url form of the verifier's SHA-256 has to equal the challenge from
      // the /authorize query. This ties the exchange to the client that opened the browser.
      const std::string challenge =
          Base64Url(QCryptographicHash::hash(QByteArray::fromStdString(param("code_verifier")),
                                             QCryptographicHash::Sha256))
              .toStdString();
      const bool granted = param("grant_type") == "authorization_code" && param("code") == "4/granted code" &&
                           mode != Mode::RejectCode && param("client_id") == kClientId.toStdString() &&
                           param("redirect_uri") ==
                               authorize.queryItemValue("redirect_uri", QUrl::FullyDecoded).toStdString() &&
                           challenge == authorize.queryItemValue("code_challenge").toStdString();
      // A refresh needs neither code nor verifier, so it works without another trip through
      // /authorize.
      const bool refreshed = param("grant_type") == "refresh_token" && param("refresh_token") == "refresh-1";
      if (!granted && !refreshed) {
        res.status = 400;
        res.set_content(R"({"error":"invalid_grant","error_description":"Bad code"})", "application/json");
        return;
      }
      idToken = IdToken(Claims());
      Json answer = {{"id_token", idToken}, {"access_token", "access-1"}};
      // A refresh answer carries no refresh token, so the client has to keep the one from the code
      // exchange; the Disconnect check expects refresh-1 even after a silent sign-in.
      if (granted) answer["refresh_token"] = "refresh-1";
      res.set_content(DumpJson(answer), "application/json");
    });
    s.Post("/revoke", [this](const httplib::Request& req, httplib::Response&) {
      std::lock_guard lock(mutex);
      revoked << QString::fromStdString(req.get_param_value("token"));
    });
    s.Post("/cloud", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      const auto body = ParseJson(req.body);
      // Returning without touching res leaves httplib's default status, 200, with no body.
      if (body && body->value("idToken", "") == idToken && body->value("provider", "") == "google") return;
      res.status = 400;
      res.set_content(R"({"error":{"code":17004,"message":"The ID token is not valid"}})",
                      "application/json");
    });
  }
};

/// The player's browser: follows the authorization address and its redirect back to the game.
struct Browser {
  int opened = 0;
  // False stands for a player who never answers the page: the address is recorded but not
  // requested.
  bool follow = true;
  QUrl last;
  std::string page;
  bool operator()(const QUrl& url) {
    ++opened;
    last = url;
    if (!follow) return true;
    httplib::Client client(url.host().toStdString(), url.port());
    // One blocking Get covers the provider's page and the redirect to the game, so the game's
    // listener has to answer while this call is still running.
    client.set_follow_location(true);
    if (auto res = client.Get(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString()))
      page = res->body;
    return true;
  }
};

// Members are destroyed in reverse order, so their order matters: root takes Http and the sign-in
// down while engine and reachability still exist, the server goes before the provider its handlers
// point to, and the log capture ends last.
struct GoogleSignInFixture : testing::Test {
  LogCapture log;
  Provider provider;
  LoopbackServer server{[this](httplib::Server& s) { provider.Routes(s); }};
  Engine engine;
  Device device;
  Reachability reachability{device};
  QObject root;
  Http* http = new Http(engine, reachability, &root);
  Browser browser;
  DesktopGoogleSignIn* google = nullptr;
  // Tests reset this before starting again, or Pump would stop at the previous result.
  std::optional<GoogleSignInResult> result;

  void SetUp() override {
    Settings settings(GoogleEndpoints::Entries());
    const std::pair<const char*, const char*> addresses[] = {{"google_authorize_url", "/authorize"},
                                                             {"google_token_url", "/token"},
                                                             {"google_revoke_url", "/revoke"},
                                                             {"google_cloud_auth_url", "/cloud"}};
    // A refused setting is a fatal failure in SetUp, and gtest then skips the test body, which
    // would otherwise use a null google.
    for (const auto& [key, path] : addresses) ASSERT_FALSE(settings.Set(key, server.Url(path)));
    ASSERT_FALSE(settings.Set("google_client_id", kClientId));
    google = new DesktopGoogleSignIn(
        engine, *http, GoogleEndpoints::From(settings), [this](const QUrl& url) { return browser(url); },
        &root);
    google->Configure({.webClientId = kClientId});
    engine.Step(0);
  }

  /// Steps frames with no game time passing until `done` holds (or ten real seconds).
  bool Pump(const std::function<bool()>& done) {
    // The deadline is on the steady clock because game time stands still here: Step(0) runs a
    // frame without bringing the sign-in's time-out nearer.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
      engine.Step(0);
      std::this_thread::yield();
    }
    // Asked again so that a result from the last step counts even when the deadline passed during
    // it.
    return done();
  }

  GoogleSignInClient::Done Keep() {
    return [this](const GoogleSignInResult& r) { result = r; };
  }

  bool RedirectListening() const {
    // The listener's port is read from the last address given to the browser, so a sign-in must
    // have opened it before this is called.
    const QUrl back(QUrlQuery(browser.last).queryItemValue("redirect_uri", QUrl::FullyDecoded));
    httplib::Client client(back.host().toStdString(), back.port());
    client.set_connection_timeout(1);
    // httplib's result is true for an answer with any status, even 404, and false when nobody
    // accepts the connection.
    return bool(client.Get("/probe"));  // not the redirect path, so it is no answer
  }
};

TEST_F(GoogleSignInFixture, SignsInThroughTheBrowserWithPkceAndHandsTheTokenToTheCloud) {
  google->SignIn(Keep());
  EXPECT_FALSE(result) << "a result is handed over at a frame, not inside SignIn";
  ASSERT_TRUE(Pump([&] { return result.has_value(); }));

  const QUrlQuery asked(browser.last);
  EXPECT_EQ(asked.queryItemValue("response_type"), "code");
  EXPECT_EQ(asked.queryItemValue("code_challenge_method"), "S256");
  EXPECT_EQ(asked.queryItemValue("client_id"), kClientId);
  EXPECT_TRUE(asked.queryItemValue("redirect_uri", QUrl::FullyDecoded).startsWith("http://127.0.0.1:"));
  EXPECT_GE(asked.queryItemValue("state").size(), 16);
  EXPECT_TRUE(asked.queryItemValue("scope", QUrl::FullyDecoded).contains("email"));
  EXPECT_NE(browser.page.find("close this tab"), std::string::npos);
  EXPECT_FALSE(RedirectListening()) << "the redirect listener takes one answer only";

  ASSERT_EQ(result->outcome, Outcome::SignedIn) << result->faultText.toStdString();
  EXPECT_EQ(result->user.userId, "1077");
  EXPECT_EQ(result->user.email, "ada@example.org");
  EXPECT_EQ(result->user.displayName, "Ada Deck");
  EXPECT_EQ(result->user.imageUrl, "") << "an account without a picture";
  EXPECT_EQ(result->user.idToken.toStdString(), provider.idToken);

  DesktopCloudAuth cloud(engine, *http, QUrl(server.Url("/cloud")), &root);
  std::optional<CloudSignInResult> accepted;
  cloud.SignInWithGoogleIdToken(result->user.idToken, [&](const CloudSignInResult& r) { accepted = r; });
  ASSERT_TRUE(Pump([&] { return accepted.has_value(); }));
  EXPECT_TRUE(accepted->ok) << accepted->message.toStdString();

  EXPECT_TRUE(log.All().contains("Google sign-in: signed in"));
  // The word "granted" is the same in the encoded and decoded forms of the code, so one search
  // finds either.
  for (const char* secret : {"granted", "refresh-1", "access-1"})
    EXPECT_FALSE(log.All().contains(secret)) << secret << " reached the log";
  EXPECT_FALSE(log.All().contains(QString::fromStdString(provider.idToken)));
  EXPECT_FALSE(log.All().contains("ada@example.org"));
}

TEST_F(GoogleSignInFixture, SilentSignInRefreshesUntilSignedOutAndDisconnectRevokes) {
  google->SignInSilently(Keep());
  ASSERT_TRUE(Pump([&] { return result.has_value(); }));
  EXPECT_EQ(result->outcome, Outcome::Faulted) << "nobody has signed in yet";
  EXPECT_EQ(browser.opened, 0);

  // The first pass leaves a refresh token behind; the second has to use it in place of the
  // browser.
  for (auto run : {&GoogleSignInClient::SignIn, &GoogleSignInClient::SignInSilently}) {
    result.reset();
    (google->*run)(Keep());
    ASSERT_TRUE(Pump([&] { return result.has_value(); }));
    ASSERT_EQ(result->outcome, Outcome::SignedIn) << result->faultText.toStdString();
  }
  EXPECT_EQ(browser.opened, 1) << "the silent sign-in asks nobody";
  // One code exchange and one refresh.
  EXPECT_EQ(provider.tokenRequests, 2);

  google->Disconnect();
  // Disconnect is given no callback, so the test waits until the revocation shows up at the
  // server.
  ASSERT_TRUE(Pump([&] {
    std::lock_guard lock(provider.mutex);
    return !provider.revoked.isEmpty();
  }));
  EXPECT_EQ(provider.revoked, QStringList{"refresh-1"});
  result.reset();
  google->SignInSilently(Keep());
  ASSERT_TRUE(Pump([&] { return result.has_value(); }));
  EXPECT_EQ(result->outcome, Outcome::Faulted);
  EXPECT_EQ(result->errors, QStringList{"Sign in required"});
}

TEST_F(GoogleSignInFixture, RefusalsAndForgedAnswersGiveNoAccount) {
  struct Case {
    Provider::Mode mode;
    Outcome outcome;
    int tokenRequests;
    const char* error;
  };
  // Deny and ForgedState must stop the client before it calls /token, hence 0 requests. The other
  // two come to light in the answer to one request: a 400 with the provider's text, or an ID token
  // made out for another client.
  for (const Case& c : {Case{Provider::Mode::Deny, Outcome::Cancelled, 0, ""},
                        Case{Provider::Mode::ForgedState, Outcome::Faulted, 0, "did not belong"},
                        Case{Provider::Mode::RejectCode, Outcome::Faulted, 1, "Bad code"},
                        Case{Provider::Mode::OtherAudience, Outcome::Faulted, 1, "another app"}}) {
    SCOPED_TRACE(int(c.mode));
    provider.mode = c.mode;
    provider.tokenRequests = 0;
    result.reset();
    google->SignIn(Keep());
    ASSERT_TRUE(Pump([&] { return result.has_value(); }));
    EXPECT_EQ(result->outcome, c.outcome);
    EXPECT_EQ(provider.tokenRequests, c.tokenRequests);
    EXPECT_TRUE(result->faultText.contains(c.error)) << result->faultText.toStdString();
    // The error list is filled exactly when the outcome is Faulted; a cancelled sign-in carries no
    // errors.
    EXPECT_EQ(result->errors.isEmpty(), c.outcome != Outcome::Faulted);
    EXPECT_TRUE(result->user.idToken.isEmpty());
  }
}

TEST_F(GoogleSignInFixture, ClosedBrowserCountsAsCancelledByTimeOutOrCancel) {
  browser.follow = false;
  for (const bool byCancel : {false, true}) {
    SCOPED_TRACE(byCancel ? "cancel" : "time-out");
    result.reset();
    google->SignIn(Keep());
    // Game time drives the time-out: 100 s leave the listener open, and 200.5 s more, 300.5 s in
    // all, end the sign-in.
    engine.Step(100);
    EXPECT_TRUE(RedirectListening());
    if (byCancel)
      google->Cancel();
    else
      engine.Step(200.5);
    // The outcome is handed over at a frame. One is enough, as no network answer is awaited.
    engine.Step(0);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, Outcome::Cancelled);
    EXPECT_FALSE(RedirectListening());
  }
  EXPECT_EQ(provider.tokenRequests, 0);

  // A second sign-in while one runs ends the first as cancelled.
  std::optional<GoogleSignInResult> first;
  google->SignIn([&](const GoogleSignInResult& r) { first = r; });
  // Turned on after the first sign-in has started, so that the first stays unanswered and the
  // second completes.
  browser.follow = true;
  result.reset();
  google->SignIn(Keep());
  ASSERT_TRUE(Pump([&] { return result.has_value() && first.has_value(); }));
  EXPECT_EQ(first->outcome, Outcome::Cancelled);
  EXPECT_EQ(result->outcome, Outcome::SignedIn);
}

TEST_F(GoogleSignInFixture, CloudRefusalsCarryTheirCode) {
  DesktopCloudAuth unset(engine, *http, QUrl(), &root);
  DesktopCloudAuth plain(engine, *http, QUrl("http://auth.example.org/cloud"), &root);
  DesktopCloudAuth cloud(engine, *http, QUrl(server.Url("/cloud")), &root);
  DesktopCloudAuth gone(engine, *http, QUrl("http://127.0.0.1:1/cloud"), &root);
  std::vector<QString> statuses;
  for (auto* client : {&unset, &plain, &cloud})
    client->CheckDependencies([&](const CloudDependencies& d) { statuses.push_back(d.status); });
  EXPECT_TRUE(statuses.empty());
  engine.Step(0);
  // Plain http is accepted for the loopback address but not for another host.
  EXPECT_EQ(statuses, (std::vector<QString>{"UnavailableMissing", "UnavailableInvalid", "Available"}));

  std::optional<CloudSignInResult> refused, unanswered;
  cloud.SignInWithGoogleIdToken("not.a.token", [&](const CloudSignInResult& r) { refused = r; });
  gone.SignInWithGoogleIdToken("not.a.token", [&](const CloudSignInResult& r) { unanswered = r; });
  ASSERT_TRUE(Pump([&] { return refused.has_value() && unanswered.has_value(); }));
  EXPECT_FALSE(refused->ok);
  EXPECT_EQ(refused->code, 17004);
  EXPECT_EQ(refused->message, "The ID token is not valid");
  EXPECT_FALSE(unanswered->ok);
  // Without an HTTP answer there is no server code to pass on, so a constant of the client takes
  // its place.
  EXPECT_EQ(unanswered->code, DesktopCloudAuth::kNoAnswer);
}

TEST(GoogleEndpointsTest, GoogleIsOfferedOnlyWhenConfiguredWithSafeAddresses) {
  struct Case {
    const char* key;
    const char* value;
    bool configured;
  };
  for (const Case& c : {Case{"google_client_id", "", false}, Case{"google_cloud_auth_url", "", false},
                        Case{"google_token_url", "http://tokens.example.org/token", false},
                        Case{"google_authorize_url", "file:///etc/passwd", false},
                        Case{"google_token_url", "http://127.0.0.1:9/token", true},
                        Case{"google_sign_in_timeout", "30", true}}) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    Settings settings(GoogleEndpoints::Entries());
    ASSERT_FALSE(settings.Set("google_client_id", kClientId));
    ASSERT_FALSE(settings.Set("google_cloud_auth_url", "https://auth.example.org/google"));
    EXPECT_TRUE(GoogleEndpoints::From(settings).Configured());
    // Storing the value succeeds even where Configured then says false: addresses are judged when
    // the endpoints are read, not when they are set.
    ASSERT_FALSE(settings.Set(c.key, c.value));
    EXPECT_EQ(GoogleEndpoints::From(settings).Configured(), c.configured);
  }
  EXPECT_FALSE(GoogleEndpoints::From(Settings(GoogleEndpoints::Entries())).Configured())
      << "the default has no client id";
}

}  // namespace
}  // namespace km
