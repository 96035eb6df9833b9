#pragma once
// The content loader of a level scene: hides the play area, decrypts the level's content package on a
// worker thread while the loading screen shows the progress, loads the level object, pictures and quiz
// data, and hands them to the gameplay's set-up. Content that can't be used ends in a message and a way
// back to the level map, and is removed so that the next tap downloads it afresh.
//
//   AssetDownloader loader(engine, level, encryption, dataDir, keyText, {
//       .IntegratVol2AssetBundle = [&](LoadedLevel& l) { voyage.SetUp(l); },  // throw to refuse it
//       .leave = [&] { BackToLevelMap(); }}, scene);

#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

#include "content/content_names.h"
#include "content/loaded_level.h"
#include "platform/behaviour.h"
#include "platform/widgets.h"

namespace km {

class Encryption;
class LevelInPlay;

class AssetDownloader : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the level scene")
  KM_WIDGET(Panel, loadingScn)
  KM_WIDGET(Label, DownloadPercent)
  KM_WIDGET(Panel, ContentErrorPanel)
  KM_WIDGET(Label, ContentErrorText)

 public:
  /// The set-up of each kind of level, and the way back. A set-up that throws is reported as unusable
  /// content. Hooks left empty are not called.
  struct Hooks {
    std::function<void()> HidePlayArea{};
    std::function<void(LoadedLevel&)> IntegratVol2AssetBundle{};   // Volume 1 from level 3, Volume 2
    std::function<void(LoadedLevel&)> IntegrateVol3SameQueType{};  // Volume 3 levels 4 to 7 and 9
    std::function<void(LoadedLevel&)> IntegratVol3AssetBundle{};   // Volume 3 levels 1 to 3 and 8
    std::function<void()> LoadPrefab{};                            // Volume 1 levels 1 and 2
    std::function<void()> LoadMCQQuestionsData{};                  // Volume 3 level 10
    std::function<void()> leave{};                                 // back to the level map
  };

  AssetDownloader(Engine& engine, const LevelInPlay& level, const Encryption& encryption, QString dataDir,
                  std::string keyText, Hooks hooks, QObject* parent);
  /// A running decryption is told to stop; whichever side ends last deletes the decrypted copy.
  ~AssetDownloader() override;

  void Load();
  void StartAssetBundleDescription();
  /// Decrypts `inputFile` to `outputFile` on a worker; the level is then loaded from `outputFile`.
  bool DecryptFile(const QString& inputFile, const QString& outputFile, const std::string& keyPassword);
  Q_INVOKABLE void OnClkBackToLevels();

  int selectedLev = 0;
  double encryptedFileSize = 0;
  bool decryptStart = false;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Job;
  Routine LoadAssetBundle();
  void Fail(const QString& message, bool keepArchive = false);
  void Hand(LoadedLevel& loaded);
  /// The decrypted package of the running or last decryption.
  QString PlainCopy() const;

  const LevelInPlay& level_;
  const Encryption& encryption_;
  QString dataDir_;
  std::string keyText_;
  Hooks hooks_;
  std::unique_ptr<ContentNames> names_;
  std::shared_ptr<Job> job_;
};

}  // namespace km
