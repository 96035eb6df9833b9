#pragma once
// The companion apps of the same maker: opening them with the current sign-in, and the sign-in one of
// them hands over when it starts this app.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>
#include <optional>

#include "platform/app_launcher.h"

namespace km {

class UserManagementController;

/// The sign-in handed between this app and a companion in the extra "arg1", as JSON in this order.
struct LoginUserwithToken {
  QString username, token, sso, sso_system, password;
  QString ToJson() const;
};

/// Opens a companion app with a hand-over, and signs in with the one a companion handed to this app.
/// A received sign-in is held in memory until the server, or the session this device holds, has
/// accepted it: only then does it replace what the store holds.
class CompanionApps : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")

 public:
  struct Target {
    QString package;
    QUrl storePage;
  };
  struct Targets {
    Target video, mentoring;
  };
  CompanionApps(UserManagementController& umc, AppLauncher& launcher, Targets targets, QObject* parent);

  /// The home page's video-app button.
  Q_INVOKABLE void OpenReelhavenApp();
  /// The home page's mentoring-app button.
  Q_INVOKABLE void OpenGuidewellApp();
  /// Starts the app of `package` with the current sign-in, or opens its store page.
  void OpenApp(const QString& package, const QUrl& storePage);
  /// Takes the extra "arg1" of this app's start. True when it held a sign-in, which is then sent.
  bool ReadLaunchExtra(const LaunchExtras& extras);
  /// The hand-over sign-in, also the locked-user resend of a handed-over user.
  void LoginUserFromOtherApp();

 private:
  /// Stores the held sign-in as the accepted one.
  void Store(const LoginUserwithToken& handed) const;
  /// The extra "arg1" for `package`: empty when no one is signed in.
  QString Arg1(const QString& package) const;

  UserManagementController& umc_;
  AppLauncher& launcher_;
  Targets targets_;
  std::optional<LoginUserwithToken> held_;
};

}  // namespace km
