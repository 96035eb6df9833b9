/*
 * Checks the file helpers on real temporary folders: whole-file writes, setting damaged files
 * aside, and turning arbitrary names into paths inside a folder. The write tests compare content,
 * permission bits and the folder listing, so leftover temporary files are noticed too. SafePath is
 * tested twice, first against exact results and then for the rule that different names give
 * different paths.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "platform/file_checks.h"
#include "platform/files.h"

namespace km {
namespace {

TEST(Files, WritesWholeAndOwnerOnlyWhenAsked) {
  QTemporaryDir dir;
  const QString path = dir.filePath("record.txt");
  // Without the third argument the file is readable and writable by its owner alone; passing false
  // below gives 0644.
  ASSERT_TRUE(WriteFileAtomic(path, "first"));
  EXPECT_EQ(ReadWholeFile(path), QByteArray("first"));
  EXPECT_EQ(FileMode(path), 0600);
  ASSERT_TRUE(WriteFileAtomic(path, "second, longer", false));
  EXPECT_EQ(ReadWholeFile(path), QByteArray("second, longer"));
  EXPECT_EQ(FileMode(path), 0644);
  // Hidden entries are listed as well, since a leftover temporary file may have a name that starts
  // with a dot.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"record.txt"});
  EXPECT_FALSE(ReadWholeFile(dir.filePath("missing")));
}

TEST(Files, AFailedWriteLeavesTheOldContentAndNoLitter) {
  QTemporaryDir dir;
  const QString path = dir.filePath("record.txt");
  ASSERT_TRUE(WriteFileAtomic(path, "old"));
  {
    // The cap lets 1024 of the 4096 bytes through, so the write fails partway. The scope lifts it
    // before the checks that follow.
    const FileSizeCap cap(1024);
    EXPECT_FALSE(WriteFileAtomic(path, QByteArray(4096, 'n')));
  }
  EXPECT_EQ(ReadWholeFile(path), QByteArray("old"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"record.txt"});
  EXPECT_FALSE(WriteFileAtomic(dir.filePath("no/such/folder/file"), "x"));
}

TEST(Files, SetAsideMovesTheFileToAFreshName) {
  QTemporaryDir dir;
  const QString path = dir.filePath("store.json");
  ASSERT_TRUE(WriteFileAtomic(path, "damaged"));
  const auto first = SetAside(path);
  ASSERT_TRUE(first);
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_EQ(ReadWholeFile(*first), QByteArray("damaged"));
  ASSERT_TRUE(WriteFileAtomic(path, "again"));
  const auto second = SetAside(path);
  ASSERT_TRUE(second);
  // Reusing the first name would overwrite the earlier damaged copy.
  EXPECT_NE(*first, *second);
  EXPECT_EQ(ReadWholeFile(*first), QByteArray("damaged"));
  // The second call moved the file away, so there is nothing left to set aside.
  EXPECT_FALSE(SetAside(path));
}

TEST(Files, SafePathKeepsOrdinaryNamesAndConfinesTheRest) {
  // Dots are escaped only when they form a whole part "." or "..", so "..." stays as it is. An
  // empty part becomes a lone "%", which no other name can yield because a real "%" turns into
  // "%25". Other characters are escaped as UTF-8 bytes, and a lone surrogate, which UTF-8 can't
  // hold, as "%u" and its code. With slashes kept, "/abs//x/" has the parts "", "abs", "", "x" and
  // "", giving "%/abs/%/x/%".
  const struct {
    QString name;
    bool keepSlashes;
    QString expected;
  } cases[] = {
      {"sam.o-k_1@ship", false, "/data/sam.o-k_1@ship"},
      {"...", false, "/data/..."},
      {".", false, "/data/%2E"},
      {"..", false, "/data/%2E%2E"},
      {"", false, "/data/%"},
      {"../etc/passwd", false, "/data/..%2Fetc%2Fpasswd"},
      {"a b%", false, "/data/a%20b%25"},
      {"%20", false, "/data/%2520"},
      {"\u00e9", false, "/data/%C3%A9"},
      {"\U0001F6A2", false, "/data/%F0%9F%9A%A2"},
      {QString(QChar(0xD800)), false, "/data/%uD800"},
      {"a\\b", false, "/data/a%5Cb"},
      {"V1L2/quiz.txt", true, "/data/V1L2/quiz.txt"},
      {"../../x", true, "/data/%2E%2E/%2E%2E/x"},
      {"/abs//x/", true, "/data/%/abs/%/x/%"},
      {"a/./b", true, "/data/a/%2E/b"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SafePath("/data/", c.name, c.keepSlashes), c.expected) << c.name.toStdString();
  EXPECT_EQ(SafePath("/data", "x"), "/data/x");
  // An empty folder means the current one, so the result doesn't turn into a path from the root.
  EXPECT_EQ(SafePath("", "x"), "./x");
}

TEST(Files, SafePathNeverJoinsTwoNames) {
  // Holds names next to what their escaped forms look like, such as "." and "%2E", and both
  // spellings of the accented e, which must not be merged.
  const QStringList names = {"",
                             ".",
                             "..",
                             "%",
                             "%2E",
                             "%25",
                             "a/b",
                             "a%2Fb",
                             "a b",
                             "a%20b",
                             "%u",
                             "%uD800",
                             QString(QChar(0xD800)),
                             QString(QChar(0xDC00)),
                             "\u00e9",
                             "e\u0301",
                             "A",
                             "a"};
  for (const bool keepSlashes : {false, true}) {
    // Fresh for each mode, because a name such as "a" gives the same path in both.
    QSet<QString> paths;
    for (const QString& name : names) {
      const QString path = SafePath("/data", name, keepSlashes);
      // "/data/" is six characters long, so a longer path means the name left something behind,
      // even when it was empty.
      EXPECT_TRUE(path.startsWith("/data/") && path.size() > 6) << path.toStdString();
      EXPECT_FALSE(paths.contains(path)) << path.toStdString();
      paths.insert(path);
      // No part of the path steps out of the folder.
      for (const QString& part : path.mid(6).split(u'/'))
        EXPECT_TRUE(part != "." && part != ".." && !part.isEmpty());
    }
  }
}

}  // namespace
}  // namespace km
