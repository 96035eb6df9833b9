/*
 * Builds a small data folder in a temporary place and runs DeleteAccount::RemoveUserFolders on it,
 * first with names that point elsewhere and then with a real one. The hostile names go first,
 * while the player's folders still exist and a wrong deletion would show.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "accounts/account_deletion.h"

namespace km {
namespace {

void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// The wipe goes by the name of the player; no name may lead it outside that player's own folder.
TEST(AccountDeletion, TheWipeStaysInsideThePlayersOwnFolder) {
  QTemporaryDir dir;
  const QString data = dir.path() + "/data";
  const QStringList kept = {data + "/UserInfo/other/QuizDetail/quizData.txt",
                            data + "/UserInfo/cadet/note.txt", data + "/Levels/volume1/level.json",
                            dir.path() + "/outside/keep.txt"};
  for (const QString& path : kept) Touch(path);
  Touch(data + "/UserInfo/cadet/QuizDetail/V2/quizDataV2.txt");
  Touch(data + "/UserInfo/cadet/Covers/volume1.png");

  // Taken as a path below UserInfo, "../../outside" would reach the folder beside data, and
  // "other/.." UserInfo itself, with cadet's covers in it.
  for (const char* hostile : {"", ".", "..", "../..", "../../outside", "/", "other/..", "cadet/../other"})
    DeleteAccount::RemoveUserFolders(data, QString::fromUtf8(hostile));
  for (const QString& path : kept) EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
  EXPECT_TRUE(QFile::exists(data + "/UserInfo/cadet/Covers/volume1.png"));

  DeleteAccount::RemoveUserFolders(data, QStringLiteral("cadet"));
  // The subfolders go, but note.txt, directly in the player's folder, is among the kept files.
  EXPECT_TRUE(QDir(data + "/UserInfo/cadet").entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
  for (const QString& path : kept) EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

}  // namespace
}  // namespace km
