/*
 * Takes a profile picture from the gallery or camera through preview and cropping to the upload
 * and a copy on the device. Both sources end in Picked, which fills texture_, shows it and starts
 * the cropper; the cropped picture then replaces texture_, and startUplaod sends what texture_
 * holds at that moment. picking_ admits one result per request. The stored address and the local
 * picture change only after the server has answered with an avatarURL.
 */
#include "home/avatar_upload.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include "home/shell.h"
#include "home/update_prompts.h"
#include "platform/camera.h"
#include "platform/cropper.h"
#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/http.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/sound_manager.h"

namespace km {
namespace {

void Button2() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
}

}  // namespace

Profileupload::Profileupload(Engine& engine, Needs needs, QObject* parent)
    : Behaviour(engine, parent), n_(std::move(needs)) {
  errorMsg->SetVisible(false);
  errorMsg->SetText(QStringLiteral("The picture could not be uploaded. Please try again."));
  connect(&n_.gallery, &Gallery::picked, this, [this](const QString& path) { Picked(path); });
  connect(&n_.camera, &Camera::captured, this, [this](const QString& path) { Picked(path); });
  // If the cropper delivers nothing, texture_ stays the uncropped picture, and an upload sends
  // that.
  connect(&n_.cropper, &Cropper::cropped, this, [this](const QImage& picture) {
    texture_ = picture;
    Show(texture_);
  });
}

// Fits the longer side to kPreviewBox and keeps the proportions: 400 by 200 becomes the full box
// wide and half of it high. An empty size returns early, before a division by zero.
QSizeF Profileupload::PreviewSize(QSize picture) {
  if (picture.isEmpty()) return {};
  const qreal w = picture.width(), h = picture.height();
  return w < h ? QSizeF(w / h * kPreviewBox, kPreviewBox) : QSizeF(kPreviewBox, h / w * kPreviewBox);
}

void Profileupload::ShowUploadImgPanel() {
  Button2();
  uploadImgPanel->Show();
}

void Profileupload::OnClickUploadImgPanel() {
  // UploadFileCo calls this after a success too, when the panel may already be closed; then no
  // sound plays.
  if (!uploadImgPanel->active()) return;
  Button2();
  uploadImgPanel->Hide();
}

void Profileupload::ShowUploadConfirmPanel() {
  Button2();
  uploadConfirmPanel->Show();
}

void Profileupload::OnClickUploadConfirmPanel() {
  Button2();
  uploadConfirmPanel->Hide();
}

void Profileupload::PickImage(int maxSize) {
  maxSize_ = maxSize;
  // Set before the gallery opens, because Picked drops a result that arrives while it is false.
  picking_ = true;
  n_.gallery.Pick(QStringLiteral("Select an image"), QStringLiteral("image/*"));
}

void Profileupload::TakePicture(int maxSize) {
  maxSize_ = maxSize;
  picking_ = true;
  if (!n_.camera.Open()) {
    // No picture is expected after a failed opening, so the request is withdrawn.
    picking_ = false;
    NoAccessCameraPanel->Show();
  }
}

void Profileupload::Picked(const QString& path) {
  if (!picking_) return;
  picking_ = false;
  // An empty path ends the request and keeps the earlier picture.
  if (path.isEmpty()) return;
  QImageReader reader(path);
  // Applies the orientation stored in the file; without it, photos taken with the device turned
  // could appear sideways.
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  // The reader scales while it decodes, so the full-size picture need not be kept: 4000 by 3000
  // with a limit of 1000 becomes 1000 by 750. A limit of 0 or an unknown size reads the picture
  // unscaled. Only the longer side counts, so a quarter turn makes no difference.
  if (maxSize_ > 0 && size.isValid() && std::max(size.width(), size.height()) > maxSize_)
    reader.setScaledSize(size.scaled(maxSize_, maxSize_, Qt::KeepAspectRatio));
  const QImage picture = reader.read();
  if (picture.isNull()) {
    LogWarning("the picked picture could not be read: " + reader.errorString());
    return;
  }
  texture_ = picture;
  imagePath_ = path;
  Show(texture_);
  Crop();
}

void Profileupload::Show(const QImage& picture) {
  // A file of its own for each preview, so the screen never shows an earlier one from its cache.
  const QString folder = n_.gd.Persistentpath() + QStringLiteral("/AvatarPreview");
  QDir().mkpath(folder);
  // previews_ is the number of the last preview file; 0 means this object has written none yet.
  if (previews_ > 0) QFile::remove(QStringLiteral("%1/preview%2.png").arg(folder).arg(previews_));
  const QString file = QStringLiteral("%1/preview%2.png").arg(folder).arg(++previews_);
  if (!picture.save(file, "PNG")) LogWarning("the preview could not be written: " + file);
  PickImgObject->SetSource(QUrl::fromLocalFile(file).toString());
  const QSizeF size = PreviewSize(picture.size());
  PickImgSize->SetWidth(size.width());
  PickImgSize->SetHeight(size.height());
}

void Profileupload::Crop() {
  StartRoutine(TakeScreenshotAndCrop());
  ShowUploadConfirmPanel();
}

Routine Profileupload::TakeScreenshotAndCrop() {
  co_await NextFrame{};
  n_.cropper.Open(texture_);
}

void Profileupload::startUplaod() {
  if (texture_.isNull()) return;
  // The upload gets its own copy, so picking or cropping another picture meanwhile does not change
  // what is sent.
  StartRoutine(UploadFileCo(imagePath_,
                            n_.gd.IPServer() + QStringLiteral("/tesswebservice/qdr_uploadavatarpic.php"),
                            texture_.copy()));
  OnClickUploadConfirmPanel();
}

// The arguments are taken by value because the routine runs on after startUplaod has returned,
// when references to its temporaries would dangle.
Routine Profileupload::UploadFileCo(QString localFileName, QString uploadURL, QImage texture) {
  n_.prompts.ShowNewAppUpdateReminderPanel();
  // The error line of an earlier try stays only until the next one.
  errorMsg->SetVisible(false);
  n_.shell.ActivateLoadingBar();
  // The same bytes are sent and later written to the device, so the picture is encoded only once.
  QByteArray jpeg;
  {
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    texture.save(&buffer, "JPG", 100);
  }
  HttpRequest request;
  request.url = uploadURL;
  request.parts = {{.name = QStringLiteral("avatar"),
                    .bytes = jpeg,
                    .fileName = localFileName,
                    .contentType = QStringLiteral("text/plain")},
                   {.name = QStringLiteral("userid"), .bytes = n_.gd.session.userId.toUtf8()}};
  auto call = n_.http.Send(std::move(request));
  co_await Until{[&call] { return call->Done(); }};
  // `result` refers into `call`, which must therefore live to the end of the routine.
  const HttpResult& result = call->Result();
  // The loading bar goes before the outcome is examined, so the failure path cannot leave it on
  // screen.
  n_.shell.DeactivateLoadingBar();
  const auto answer = result.Ok() ? ParseJson(result.body.toStdString()) : std::nullopt;
  // Without the new address nothing was stored: a portal page or an error answer is a failure too,
  // and the address and pictures stay as they were.
  if (!answer || !answer->is_object() || !answer->contains("avatarURL")) {
    LogWarning(QStringLiteral("avatar upload failed (status %1)").arg(result.status));
    errorMsg->SetVisible(true);
    co_return;
  }
  errorMsg->SetVisible(false);
  // Backslashes left in the address are removed, so "a\/b" becomes "a/b".
  const QString address = QString::fromStdString(JsonText(*answer, "avatarURL")).remove(QLatin1Char('\\'));
  n_.gd.session.profileURL = address;
  n_.store.SetString(QStringLiteral("profileurl"), address);
  const QString file =
      SafePath(n_.gd.Persistentpath() + QStringLiteral("/UserInfo"), n_.gd.session.userName) +
      QStringLiteral("/Playerdetail/avatar.img");
  QDir().mkpath(QFileInfo(file).absolutePath());
  // A failed write is only logged: the server has answered with the new address by then, so the
  // upload still counts as done.
  if (!WriteFileAtomic(file, jpeg)) LogWarning("the new avatar could not be kept on the device");
  OnClickUploadImgPanel();
  HideSuggestedUploadpnael();
  Q_EMIT uploaded(file);
}

void Profileupload::ShowSugPivUpload() {
  StartRoutine(n_.gd.connectivity().checkInternetConnectionforAllCases([this](bool online) {
    // Without a hasOwnPicture callback the player is taken to have no picture, and the suggestion
    // shows when online.
    if (online && !(n_.hasOwnPicture && n_.hasOwnPicture())) SuggestedPicPanel->Show();
  }));
}

void Profileupload::HideSuggestedUploadpnael() {
  if (!SuggestedPicPanel->active()) return;
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton1();
  SuggestedPicPanel->Hide();
}

void Profileupload::FixedUpdate() {
  // Closes the suggestion when the login panel is active. The trigger test keeps the closing
  // animation from starting again on each step while the panel is still active.
  if (SuggestedPicPanel->active() && SuggestedPicPanel->trigger() != QLatin1String("Hide") &&
      n_.shell.Loginpanel->active())
    SuggestedPicPanel->StartAnimation(QStringLiteral("Hide"), 0);
}

}  // namespace km
