#include "accounts/server_pictures.h"

#include <QUrl>

#include "accounts/user_management_controller.h"
#include "home/level_map.h"
#include "platform/files.h"
#include "platform/http.h"
#include "state/game_data.h"

namespace km {

ServerPictures::ServerPictures(UserManagementController& umc, QObject* parent) : QObject(parent), umc_(umc) {}

void ServerPictures::LoadProfileImage(const QString& address) {
  IsProfileUploaded = !address.contains(QLatin1String("default.jpg"));
  if (address.isEmpty()) return;
  const QString path = SafePath(umc_.gd().Persistentpath() + "/UserInfo", umc_.gd().session.userName) +
                       "/Playerdetail/avatar.img";
  umc_.StartRoutine(ProfileImage(address, path));
}

Routine ServerPictures::ProfileImage(QString address, QString path) {
  auto call = umc_.http().Send({.method = QStringLiteral("GET"), .url = address, .downloadTo = path});
  const Until arrived{[call] { return call->Done(); }};
  co_await arrived;
  // A failed download leaves the picture that was shown.
  if (call->Result().Ok()) {
    avatar->SetSource(QString());
    avatar->SetSource(QUrl::fromLocalFile(path).toString());
  }
}

void ServerPictures::SetImageFromServer(const QStringList& addresses) {
  const GameData& gd = umc_.gd();
  for (int v = 0; v < 3 && v < addresses.size(); ++v)
    if (!addresses[v].isEmpty())
      umc_.StartRoutine(
          Cover(addresses[v], GameNavigation::CoverPath(gd.Persistentpath(), gd.session.userName, v + 1)));
}

Routine ServerPictures::Cover(QString address, QString path) {
  auto call = umc_.http().Send({.method = QStringLiteral("GET"), .url = address, .downloadTo = path});
  const Until arrived{[call] { return call->Done(); }};
  co_await arrived;
  if (call->Result().Ok()) Q_EMIT coverArrived();
}

void ServerPictures::loadAndSaveImagesForMCQs(int count) {
  const GameData& gd = umc_.gd();
  const QString folder =
      SafePath(gd.Persistentpath() + "/UserInfo", gd.session.userName) + "/QuizDetail/QuizImages";
  QList<QPair<QString, QString>> pictures;
  for (int i = 0; i < count && i < gd.tuning.vol3Data.size(); ++i)
    for (const Questions& q : gd.tuning.vol3Data[i].voyage_quizDetails.questions)
      if (!q.imgurl.isEmpty() && !q.id.isEmpty()) pictures.append({q.id, q.imgurl});
  if (!pictures.isEmpty()) umc_.StartRoutine(QuestionImages(folder, pictures));
}

Routine ServerPictures::QuestionImages(QString folder, QList<QPair<QString, QString>> pictures) {
  // One at a time; each file is replaced only once its new copy has arrived whole.
  for (const auto& [id, address] : pictures) {
    auto call = umc_.http().Send({.method = QStringLiteral("GET"),
                                  .url = address,
                                  .downloadTo = SafePath(folder, id + QStringLiteral(".png"))});
    const Until arrived{[call] { return call->Done(); }};
    co_await arrived;
  }
}

}  // namespace km
