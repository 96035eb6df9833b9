#pragma once
// The player's profile picture: picked from the gallery or taken with the camera, cropped, and
// uploaded to the learning server, which answers with the picture's new address.

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <functional>

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

class Camera;
class Cropper;
class Gallery;
class GameData;
class Http;
class KeyValueStore;
class UpdatePrompts;
class startscript;

/// The upload panel, the upload confirmation with its preview, and the prompt that suggests a picture.
class Profileupload : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the shell")
  KM_WIDGET(Panel, uploadImgPanel)
  KM_WIDGET(Panel, uploadConfirmPanel)
  KM_WIDGET(Panel, SuggestedPicPanel)
  KM_WIDGET(Panel, NoAccessCameraPanel)
  KM_WIDGET(Label, errorMsg)
  KM_WIDGET(Picture, PickImgObject)
  KM_WIDGET(Placement, PickImgSize)

 public:
  /// The side of the box the preview fits in.
  static constexpr int kPreviewBox = 400;

  struct Needs {
    GameData& gd;
    KeyValueStore& store;
    Http& http;
    startscript& shell;
    UpdatePrompts& prompts;
    Gallery& gallery;
    Camera& camera;
    Cropper& cropper;
    /// Whether the player has a picture of their own.
    std::function<bool()> hasOwnPicture;
  };
  Profileupload(Engine& engine, Needs needs, QObject* parent);

  Q_INVOKABLE void ShowUploadImgPanel();
  Q_INVOKABLE void OnClickUploadImgPanel();
  void ShowUploadConfirmPanel();
  Q_INVOKABLE void OnClickUploadConfirmPanel();
  Q_INVOKABLE void PickImage(int maxSize);
  Q_INVOKABLE void TakePicture(int maxSize);
  /// Opens the cropper over the upload confirmation.
  void Crop();
  Q_INVOKABLE void startUplaod();
  /// The camera notice's button.
  Q_INVOKABLE void OpenIosCameraSettings() { NoAccessCameraPanel->Hide(); }
  /// Offers the prompt when the device is online and the player has no picture of their own.
  void ShowSugPivUpload();
  Q_INVOKABLE void HideSuggestedUploadpnael();

  /// The preview's size for a picture, fitted to the box with its proportions.
  static QSizeF PreviewSize(QSize picture);
  const QImage& texture() const { return texture_; }
  const QString& ImagePath() const { return imagePath_; }

 Q_SIGNALS:
  /// The uploaded picture, saved where the avatar is kept; every picture of the player shows it.
  void uploaded(const QString& file);

 protected:
  void FixedUpdate() override;

 private:
  void Picked(const QString& path);
  void Show(const QImage& picture);
  Routine TakeScreenshotAndCrop();
  Routine UploadFileCo(QString localFileName, QString uploadURL, QImage texture);

  Needs n_;
  QImage texture_;
  QString imagePath_;
  int maxSize_ = 0;
  bool picking_ = false;
  int previews_ = 0;
};

}  // namespace km
