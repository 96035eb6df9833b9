/*
 * Writes archives into a temporary folder, lists and extracts them, and compares the results with
 * the entries that went in. Write and ExtractAll return nothing on success and a text describing
 * the problem on failure, so a value that tests true means an error. List works the other way
 * round and comes back empty when it fails. The same three entries serve most tests, under no
 * protection, the traditional one or AES-256.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/zip.h"

namespace km::zip {
namespace {

// The entries cover a nested folder, bytes with a zero among them, a name outside ASCII and a
// large body. The explicit length 6 is needed because a plain literal would end at the zero byte.
const std::vector<Entry> kLevel = {
    {"V1L1/quiz.txt", "questions"},
    {"V1L1/photos/deck.png", std::string("\x89PNG\0\x01", 6)},
    {"read me \u00e9.txt", std::string(100000, 'x')},
};

class Zip : public testing::Test {
 protected:
  QString Path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  /// Every file under `folder`, relative to it.
  static QStringList FilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order, so the list is sorted to be comparable.
    files.sort();
    return files;
  }
  QTemporaryDir dir_;
};

TEST_F(Zip, WritesAndExtractsWithEachProtection) {
  for (const Protection protection : {Protection::None, Protection::Traditional, Protection::Aes256}) {
    const QString archive = Path("level.zip");
    // Each protection gets a folder of its own, otherwise files from an earlier round could pass
    // for freshly extracted ones.
    const QString out = Path(QStringLiteral("out%1").arg(static_cast<int>(protection)));
    ASSERT_EQ(Write(archive, kLevel, "pa55word", protection), std::nullopt);
    const std::vector<std::string> names = {kLevel[0].name, kLevel[1].name, kLevel[2].name};
    EXPECT_EQ(List(archive), names);
    ASSERT_EQ(ExtractAll(archive, out, "pa55word"), std::nullopt);
    for (const Entry& entry : kLevel)
      EXPECT_EQ(ReadWholeFile(SafePath(out, QString::fromStdString(entry.name), true)),
                QByteArray::fromStdString(entry.bytes));
    if (protection != Protection::None) {
      EXPECT_NE(ExtractAll(archive, Path("nopassword"), ""), std::nullopt);
    }
  }
}

TEST_F(Zip, UnzipOpensATraditionalArchive) {
  const QString archive = Path("trad.zip");
  ASSERT_EQ(Write(archive, kLevel, "pa55word", Protection::Traditional), std::nullopt);
  QProcess unzip;
  // Needs the unzip program on the path. The -p option sends the entry to standard output, so no
  // file is created.
  unzip.start("unzip", {"-P", "pa55word", "-p", archive, "V1L1/quiz.txt"});
  ASSERT_TRUE(unzip.waitForFinished());
  EXPECT_EQ(unzip.exitCode(), 0);
  EXPECT_EQ(unzip.readAllStandardOutput(), "questions");
  unzip.start("unzip", {"-P", "wrong", "-p", archive, "V1L1/quiz.txt"});
  ASSERT_TRUE(unzip.waitForFinished());
  EXPECT_NE(unzip.exitCode(), 0);
}

TEST_F(Zip, AWrongPasswordFailsCleanly) {
  for (const Protection protection : {Protection::Traditional, Protection::Aes256}) {
    const QString archive = Path("level.zip");
    ASSERT_EQ(Write(archive, kLevel, "pa55word", protection), std::nullopt);
    // The password differs in the case of one letter. Traditional encryption checks it against
    // very little data, so a wrong one can occasionally pass that check and be noticed only when
    // the contents turn out damaged.
    const auto error = ExtractAll(archive, Path("out"), "Pa55word");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("V1L1/quiz.txt"), std::string::npos) << *error;
    EXPECT_EQ(FilesUnder(Path("out")), QStringList());  // nothing half-read is left
  }
}

TEST_F(Zip, NoEntryLeavesTheFolder) {
  const QString archive = Path("hostile.zip");
  // Write stores these names as they are, which leaves it to extraction to keep them inside the
  // target folder.
  ASSERT_EQ(Write(archive,
                  {{"../escaped.txt", "1"}, {"/etc/absolute.txt", "2"}, {"a/../../up.txt", "3"}, {".", "4"}},
                  "", Protection::None),
            std::nullopt);
  ASSERT_EQ(ExtractAll(archive, Path("out"), ""), std::nullopt);
  // Looks one level above the target, where ../escaped.txt and a/../../up.txt would have landed.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({"hostile.zip", "out"}));
  // Risky parts are renamed rather than refused: the dots of "." and ".." become %2E each, and the
  // empty part before a leading slash becomes %. All four entries therefore still come out, at
  // distinct paths.
  EXPECT_EQ(FilesUnder(Path("out")),
            QStringList({"%/etc/absolute.txt", "%2E", "%2E%2E/escaped.txt", "a/%2E%2E/%2E%2E/up.txt"}));
}

TEST_F(Zip, ProblemsComeBackAsText) {
  // The five failures up to the missing archive are an empty entry list, protection without a
  // password, a folder that does not exist, a name used twice and a file that is not there.
  EXPECT_TRUE(Write(Path("none.zip"), {}, "", Protection::None));
  EXPECT_TRUE(Write(Path("nopass.zip"), kLevel, "", Protection::Aes256));
  EXPECT_TRUE(Write(Path("no/such/folder/a.zip"), kLevel, "", Protection::None));
  EXPECT_TRUE(Write(Path("twice.zip"), {{"a", "1"}, {"a", "2"}}, "", Protection::None));
  EXPECT_TRUE(ExtractAll(Path("missing.zip"), Path("out"), ""));
  EXPECT_FALSE(List(Path("missing.zip")));
  // The text starts with the signature of a zip entry, so looking at the first four bytes alone
  // would take it for an archive.
  ASSERT_TRUE(WriteFileAtomic(Path("junk.zip"), "PK\x03\x04 not really an archive"));
  EXPECT_TRUE(ExtractAll(Path("junk.zip"), Path("out"), ""));
  EXPECT_FALSE(List(Path("junk.zip")));

  ASSERT_EQ(Write(Path("big.zip"), kLevel, "", Protection::None), std::nullopt);
  // The archive is written before the cap begins. The first two entries are far below 50000 bytes
  // and the third needs 100000, so the error has to name that one.
  const FileSizeCap cap(50000);  // the disk fills up under the third entry
  const auto error = ExtractAll(Path("big.zip"), Path("full"), "");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find(kLevel[2].name), std::string::npos) << *error;
}

}  // namespace
}  // namespace km::zip
