#pragma once
// Sharing on the desktop: the desktop's mail composer (xdg-email, or the program of the setting
// "mail_composer") gets the picture as an attachment, the subject and the message, each as an
// argument of its own and without a shell.

#include <QString>

#include "platform/settings.h"
#include "platform/share.h"

namespace km {

class DesktopShare : public Share {
  Q_OBJECT

 public:
  /// A composer still running after this many seconds has opened its window.
  static constexpr int kOpenMs = 4000;
  static Settings::Entry Setting();

  DesktopShare(QString program, QObject* parent);
  void Send(const QString& file, const QString& subject, const QString& message) override;

 private:
  QString program_;
};

}  // namespace km
