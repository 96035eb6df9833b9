#pragma once
// Pictures whose addresses the login answer names: the avatar and the multiple-choice pictures.

#include <QtQml/qqmlregistration.h>

#include "platform/routine.h"
#include "platform/widgets.h"

namespace km {

class UserManagementController;

/// Downloads pictures in the background. A picture on disk is replaced only by a complete download.
class ServerPictures : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the accounts")
  KM_WIDGET(Picture, avatar)

 public:
  ServerPictures(UserManagementController& umc, QObject* parent);

  void LoadProfileImage(const QString& address);
  /// Fetches the pictures of the first `count` Volume 3 levels' questions into the user's folder.
  void loadAndSaveImagesForMCQs(int count);
  /// Fetches the cover picture of each volume the configuration names.
  void SetImageFromServer(const QStringList& addresses);
  bool IsProfileUploaded = false;

 Q_SIGNALS:
  /// A volume cover is on disk; the level map shows it from there.
  void coverArrived();

 private:
  Routine ProfileImage(QString address, QString path);
  Routine Cover(QString address, QString path);
  Routine QuestionImages(QString folder, QList<QPair<QString, QString>> pictures);
  UserManagementController& umc_;
};

}  // namespace km
