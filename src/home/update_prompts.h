#pragma once
// The prompts that follow the server's word on the latest app version and the last day of the older.

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QDateTime>
#include <QUrl>
#include <functional>
#include <optional>

#include "platform/widgets.h"

namespace km {

class Session;

/// The update panel, compulsory or optional, and the out-of-support notice that signs the player out.
class UpdatePrompts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the shell")
  KM_WIDGET(Panel, NewAppUpdatePanel)
  KM_WIDGET(Label, NewAppUpdatePanelText)
  KM_WIDGET(Button, NewAppUpdatePanelCancelButton)
  KM_WIDGET(Panel, AppUpdateForceLogoutPopup)
  KM_WIDGET(Panel, AppUpdatedPanel)

 public:
  /// What the prompts read of the world: whether a network is there, the present moment.
  struct World {
    std::function<bool()> online;
    std::function<QDateTime()> now;
    QUrl downloadPage;
  };
  UpdatePrompts(const Session& session, World world, QObject* parent);

  /// The parts of a version text of two to four non-negative integers; nothing for anything else.
  static std::optional<QList<int>> ParseVersion(const QString& text);
  /// The last day of a "dd/MM/yyyy" text; nothing when it is not such a date.
  static std::optional<QDate> ParseDeadline(const QString& text);

  /// The server's latest version is newer than this app's; a malformed one never is.
  bool CheckIfNewUpdateAvailable() const;
  /// The start of the deadline's day has passed (UTC); a malformed deadline never has.
  bool CheckIfOptionalUpdateDateExpired() const;

  /// The home page's check.
  void IsApplicationUpdated();
  void ShowNewAppUpdatePanel();
  /// The first step of the requests the player starts: the optional or out-of-support prompt.
  void ShowNewAppUpdateReminderPanel();
  Q_INVOKABLE void HideNewAppUpdatePanel() { NewAppUpdatePanel->Hide(); }
  Q_INVOKABLE void OpenAppUpdate();
  Q_INVOKABLE void ShowAppUpdateForceLogoutPopup() { AppUpdateForceLogoutPopup->Show(); }
  Q_INVOKABLE void HideAppUpdateForceLogoutPopup() { AppUpdateForceLogoutPopup->Hide(); }
  Q_INVOKABLE void HideAppUpdationPanel();
  /// The newer-version notice, kept closed while a sign-in runs in the background.
  void ShowAppUpdatedPanel();

  /// Reads and clears the accounts' mark of a sign-in the player did not start.
  std::function<bool()> takeBackgroundLogin;

 Q_SIGNALS:
  /// A compulsory update or an expired version: the player is signed out.
  void signOutRequested();

 private:
  QString OptionalText() const;
  QString Deadline() const;

  const Session& session_;
  World world_;
};

}  // namespace km
