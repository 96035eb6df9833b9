#pragma once
// The content check of a level tap: the archive, its folder and its quiz data are on the device, or are
// extracted, or are downloaded after the player has confirmed the size. The level starts only when its
// content is there; every failure ends in a message and a way back.

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <functional>
#include <memory>

#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

class Download;
class Downloads;
class Extraction;
class Http;
class LevelInPlay;
class Reachability;
class Tuning;

class Volume2aseetdownload : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the home scene")
  KM_WIDGET(Panel, loadingScn)
  KM_WIDGET(Label, LedingScnText)
  KM_WIDGET(Label, DownloadPercent)
  KM_WIDGET(Picture, DownloadBar)
  KM_WIDGET(Panel, ConfirmDwnld)
  KM_WIDGET(Label, conformDownloadText)
  KM_WIDGET(Panel, Nonetpanel)
  KM_WIDGET(Panel, ErrorPanel)
  KM_WIDGET(Label, ErrorText)

 public:
  /// What the check needs of the home scene, connected by the app.
  struct Hooks {
    std::function<void()> StartLeveltoPLay{};
    std::function<void()> ActivateLoadingBar{};
    std::function<void()> DeactivateLoadingBar{};
  };

  Volume2aseetdownload(Engine& engine, const LevelInPlay& level, const Tuning& tuning, Http& http,
                       Downloads& downloads, const Reachability& reachability, QString dataDir,
                       std::string password, Hooks hooks, QObject* parent);
  ~Volume2aseetdownload() override;

  Q_INVOKABLE void onclkvolumefordownloadcheck();
  Q_INVOKABLE void OnClkConfirmDownloadAssetV2();
  /// The decline control of the confirmation.
  Q_INVOKABLE void OnClkDeclineDownload();
  Q_INVOKABLE void HideV2nonetpanel();
  void showV2nonetpanel();
  Q_INVOKABLE void HideErrorPanel();

  /// Forms the names of the selected level (step 1.1); the level map sends only levels with an archive.
  void FormNames();
  /// The selected level's archive address from its volume's list; empty when it has none.
  QString LevelAddress() const;
  void GetAssetBundleUrl();
  void BackgroundDownloading();
  void ExtractFile(const QString& zipToUnpack, const QString& unpackDirectory);

  QString url, fileName, destinationFile, extractedfilepath, moduleFilePath, PreFileName, assetFileSize;

 protected:
  void Start() override;

 private:
  Routine FindAssetSize();
  Routine WaitForDownload(std::shared_ptr<Download> download);
  Routine Extract(QString zipToUnpack, QString unpackDirectory);
  void ShowError(const QString& text);

  const LevelInPlay& level_;
  const Tuning& tuning_;
  Http& http_;
  Downloads& downloads_;
  const Reachability& reachability_;
  QString dataDir_;
  std::string password_;
  Hooks hooks_;
  QString quizFile_, packageFile_;
  int volume_ = 0, lev_ = 0;
  int waitRoutine_ = 0;
  bool busy_ = false;  // an extraction runs
};

}  // namespace km
