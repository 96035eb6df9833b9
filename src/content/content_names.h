#pragma once
// The names a level's content goes by: its archive, the folder extracted from it, its quiz-data file,
// its content package and the objects inside that package.

#include <QString>

namespace km {

/// Where one level's content lies under the persistent data folder, and what its parts are called.
struct ContentNames {
  ContentNames(const QString& dataDir, int volume, int level);

  /// True for the levels whose content comes in an archive: Volume 1 from level 3, Volumes 2 and 3
  /// (Volume 3 level 10 takes its questions from the server and has none).
  static bool HasArchive(int volume, int level);

  int volume = 0, level = 0;
  QString moduleFilePath;     // the content folder, ".../AssetBundle"
  QString destinationFile;    // ".../AssetBundle/V2L3AssetBundle.zip"
  QString extractedfilepath;  // ".../AssetBundle/V2L3AssetBundle"
  QString quizFile;           // ".../V2L3AssetBundle/EncquizDataVol2Lev3.txt"
  QString fileName;           // "AssetBundle/V2L3AssetBundle.zip", relative to the data folder
  QString assetBundleName;    // "QDRV2L03"
  QString encryptedPackage;   // level folder + "/" + package name
  QString decryptedFilePath;  // level folder + "/Decrypted"
  QString decryptedPackage;   // decryption folder + "/" + package name
  QString extraFolder;        // level folder + "/Encrypted"
  QString colliderString;     // "ColliderLevel_3"

  /// The arrow object of Volume 3 levels 2 and 3; empty for every other level.
  QString ArrowName() const;

  /// Entry names inside the archive, relative to the content folder.
  static QString FolderName(int volume, int level);   // "V2L3AssetBundle"
  static QString ArchiveName(int volume, int level);  // "V2L3AssetBundle.zip"
  static QString QuizName(int volume, int level);     // "EncquizDataVol2Lev3.txt"
  static QString PackageName(int volume, int level);  // "QDRV2L03"
};

}  // namespace km
