#pragma once
// Where the desktop's Google sign-in goes, from the settings. With any of the client id, the
// authorization, token and cloud authentication addresses empty it is not configured, and the game
// hides the Google button.

#include <QString>
#include <QUrl>
#include <vector>

#include "platform/settings.h"

namespace km {

struct GoogleEndpoints {
  QString clientId;
  QString clientSecret;  // sent with the code only when set; a desktop client's is not confidential
  QUrl authorize;
  QUrl token;
  QUrl revoke;
  QUrl cloudAuth;
  double timeout = 300;  // seconds the browser has before the sign-in counts as cancelled

  static std::vector<Settings::Entry> Entries();
  static GoogleEndpoints From(const Settings& settings);
  bool Configured() const;
};

/// True for https, or http to this machine's loopback: codes and tokens cross nothing else in the clear.
bool SafeEndpoint(const QUrl& url);

}  // namespace km
