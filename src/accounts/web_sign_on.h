#pragma once
// Single sign-on: the server's sign-on page in a web view, and the login its reply starts.

#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include "platform/widgets.h"

namespace km {

class UserManagementController;

/// The web sign-on panel and its page. The page tells the game how it went by navigating to
/// "keelmark://...?status=...&error=...&name=...&email=..."; that is taken only from a page of the
/// server's own origin. What the reply names is held here until a login with it is accepted.
class WebSignOn : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  KM_WIDGET(Panel, MSLoginPanel)
  /// The page the web view shows; empty while there is no web view.
  KM_VALUE(QUrl, page, SetPage, {})

 public:
  WebSignOn(UserManagementController& umc, QObject* parent);

  /// Opens the sign-on page over the panel named "LogInPannel" or "SignUpPanel".
  Q_INVOKABLE void LoginwithMSAccount(const QString& panel);
  /// Closes the panel, drops the web view and shows the panel it was opened from.
  Q_INVOKABLE void DisableMSaccountPanel();
  /// The web view is about to go to `target` from the page at `from`, in its main frame or in a frame
  /// within the page. True when that is a reply to the game, which the web view must then not load.
  Q_INVOKABLE bool OnNavigation(const QUrl& from, const QUrl& target, bool mainFrame = true);
  /// The reply message of the sign-on page.
  void HandleReply(const QString& message);
  /// Sends the login of the last reply again (the locked-user resend, the reactivation). False when
  /// no reply is held.
  bool Resend();

  QString MSActivePanel, MS_username, MS_emailId;

 Q_SIGNALS:
  void changed();

 private:
  /// The login of a successful reply: only what the reply gave, nothing an earlier user left.
  void SignIn();
  bool SameOrigin(const QUrl& url) const;

  UserManagementController& umc_;
  bool held_ = false;
  QString status_, userName_;
};

}  // namespace km
