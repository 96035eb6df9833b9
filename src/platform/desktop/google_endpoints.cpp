/*
 * Declares the sign-in's settings with their defaults, reads them into one value and judges
 * whether that value is usable. Entries and From are tied only by the setting names, so a name
 * changed in one must change in the other. Configured then passes the addresses through
 * SafeEndpoint, which decides by scheme and host.
 */
#include "platform/desktop/google_endpoints.h"

#include "platform/reachability.h"

namespace km {

std::vector<Settings::Entry> GoogleEndpoints::Entries() {
  return {
      {QStringLiteral("google_client_id"), QString(),
       QStringLiteral("OAuth client id of the game's Google project; empty hides the Google button")},
      {QStringLiteral("google_client_secret"), QString(),
       QStringLiteral("client secret of that desktop client, when its project gives one")},
      {QStringLiteral("google_authorize_url"), QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth"),
       QStringLiteral("address the browser opens to choose a Google account")},
      {QStringLiteral("google_token_url"), QStringLiteral("https://oauth2.googleapis.com/token"),
       QStringLiteral("address that exchanges the sign-in code for tokens")},
      {QStringLiteral("google_revoke_url"), QStringLiteral("https://oauth2.googleapis.com/revoke"),
       QStringLiteral("address that withdraws the game's access to the account")},
      {QStringLiteral("google_cloud_auth_url"), QString(),
       QStringLiteral("cloud authentication address that accepts the Google ID token")},
      {QStringLiteral("google_sign_in_timeout"), 300.0,
       QStringLiteral("seconds to wait for the browser before the Google sign-in counts as cancelled")},
  };
}

GoogleEndpoints GoogleEndpoints::From(const Settings& settings) {
  // Trimmed so that an id of nothing but spaces counts as empty in Configured.
  return {
      .clientId = settings.Text(QStringLiteral("google_client_id")).trimmed(),
      .clientSecret = settings.Text(QStringLiteral("google_client_secret")),
      .authorize = QUrl(settings.Text(QStringLiteral("google_authorize_url"))),
      .token = QUrl(settings.Text(QStringLiteral("google_token_url"))),
      .revoke = QUrl(settings.Text(QStringLiteral("google_revoke_url"))),
      .cloudAuth = QUrl(settings.Text(QStringLiteral("google_cloud_auth_url"))),
      .timeout = settings.Number(QStringLiteral("google_sign_in_timeout")),
  };
}

bool GoogleEndpoints::Configured() const {
  // The revoke address is not part of this test, so a bad one does not make the sign-in
  // unconfigured.
  return !clientId.isEmpty() && SafeEndpoint(authorize) && SafeEndpoint(token) && SafeEndpoint(cloudAuth);
}

bool SafeEndpoint(const QUrl& url) {
  // The host test catches text that parses but names no server: "localhost/token" without a scheme
  // is a valid relative URL whose host is empty.
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  // Plain http goes on to the loopback test; other schemes, such as ftp, end here.
  if (scheme != QLatin1String("http")) return false;
  return Reachability::OnThisMachine(url);
}

}  // namespace km
