#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "content/extraction.h"
#include "content/package_cipher.h"
#include "platform/cipher.h"
#include "platform/zip.h"

// These run with a crypto library and a libzip that lack every call ahead on the library path (see
// CMakeLists.txt): what needs one fails as it does on bad input, and nothing crashes.
namespace km {
namespace {

TEST(WithoutLibraries, CiphersFailAsOnABadKey) {
  const std::string key = "0123456789abcdef";
  EXPECT_FALSE(cipher::AesCbcEncrypt("plain", key, key));
  EXPECT_FALSE(cipher::AesCbcDecrypt(std::string(16, 'x'), key, key));
  EXPECT_FALSE(package_cipher::Encrypt("plain", "8 chars!"));
  EXPECT_THROW(cipher::RandomBytes(16), std::runtime_error);
  EXPECT_THROW(cipher::Pbkdf2Sha1("password", "salt", 1, 20), std::runtime_error);

  QTemporaryDir dir;
  const QString plain = dir.filePath(QStringLiteral("plain")),
                sealed = dir.filePath(QStringLiteral("sealed"));
  QFile file(plain);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("level") == 5);
  file.close();
  const auto failure = package_cipher::EncryptFile(plain, sealed, "8 chars!");
  ASSERT_TRUE(failure);
  EXPECT_FALSE(failure->storage);
  EXPECT_FALSE(QFile::exists(sealed));

  // Base64 and the key checks need no library.
  EXPECT_EQ(cipher::Base64Decode(cipher::Base64Encode("foo")), "foo");
  EXPECT_TRUE(package_cipher::KeyOf("8 chars!"));
}

TEST(WithoutLibraries, ArchivesFailAsWhenDamaged) {
  QTemporaryDir dir;
  const QString archive = dir.filePath(QStringLiteral("level.zip"));
  EXPECT_TRUE(zip::Write(archive, {{"a.txt", "a"}}, "", zip::Protection::None));
  QFile file(archive);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("PK") == 2);
  file.close();
  EXPECT_FALSE(zip::List(archive));
  EXPECT_TRUE(zip::ExtractAll(archive, dir.filePath(QStringLiteral("out")), ""));

  Extraction extraction(archive, dir.filePath(QStringLiteral("level")), "");
  EXPECT_EQ(extraction.Run(), Extraction::State::Failed);
  EXPECT_EQ(extraction.failure(), Extraction::Failure::Archive);
  EXPECT_NE(extraction.error().find("no zip library"), std::string::npos) << extraction.error();
}

}  // namespace
}  // namespace km
