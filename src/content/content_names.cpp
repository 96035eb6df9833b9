/*
 * Derives the paths and names of a level's content from the data folder, the volume and the level
 * by string formatting alone; the disk is not touched. The constructor joins what the static name
 * functions return, so the full archive path and its relative form share one spelling.
 */
#include "content/content_names.h"

namespace km {

ContentNames::ContentNames(const QString& dataDir, int volume, int level) : volume(volume), level(level) {
  // Each path builds on an earlier one: the content folder, then the level folder, then the files
  // in it. The assignments have to keep that order.
  moduleFilePath = dataDir + QStringLiteral("/AssetBundle");
  destinationFile = moduleFilePath + u'/' + ArchiveName(volume, level);
  extractedfilepath = moduleFilePath + u'/' + FolderName(volume, level);
  quizFile = extractedfilepath + u'/' + QuizName(volume, level);
  fileName = QStringLiteral("AssetBundle/") + ArchiveName(volume, level);
  assetBundleName = PackageName(volume, level);
  encryptedPackage = extractedfilepath + u'/' + assetBundleName;
  decryptedFilePath = extractedfilepath + QStringLiteral("/Decrypted");
  decryptedPackage = decryptedFilePath + u'/' + assetBundleName;
  extraFolder = extractedfilepath + QStringLiteral("/Encrypted");
  colliderString = QStringLiteral("ColliderLevel_%1").arg(level);
}

// Volume 1 levels 1 and 2, levels below 1 and volumes outside 1 to 3 give false. The constructor
// does not ask this and forms names for such levels too.
bool ContentNames::HasArchive(int volume, int level) {
  if (level < 1) return false;
  if (volume == 1) return level >= 3;
  if (volume == 2) return true;
  if (volume == 3) return level != 10;
  return false;
}

QString ContentNames::ArrowName() const {
  if (volume == 3 && (level == 2 || level == 3)) return QStringLiteral("ArrowLevel_%1").arg(level);
  return {};
}

QString ContentNames::FolderName(int volume, int level) {
  return QStringLiteral("V%1L%2AssetBundle").arg(volume).arg(level);
}

QString ContentNames::ArchiveName(int volume, int level) { return FolderName(volume, level) + ".zip"; }

QString ContentNames::QuizName(int volume, int level) {
  return QStringLiteral("EncquizDataVol%1Lev%2.txt").arg(volume).arg(level);
}

QString ContentNames::PackageName(int volume, int level) {
  // The level follows a literal "0" in decimal without leading zeros: QDRL012 is Volume 1 level 12.
  const QString stem = volume == 1   ? QStringLiteral("QDRL0")
                       : volume == 2 ? QStringLiteral("QDRV2L0")
                                     : QStringLiteral("QDRV3L0");
  return stem + QString::number(level);
}

}  // namespace km
