/*
 * Builds a level archive from the inside out, so that a test can put one fault at a chosen layer.
 * The pictures and the level object become a plain package, which is sealed with the package key;
 * the quiz rows are encrypted with the file cipher, and both are zipped under the level's folder
 * with a password. The damage asked for changes a single step and leaves the others correct.
 */
#pragma once
// A small level archive made the way the packer makes one, with a fault of choice, and a practice
// server that serves it.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "content/content_defaults.h"
#include "content/content_names.h"
#include "content/content_package.h"
#include "content/package_cipher.h"
#include "content/quiz_data.h"
#include "platform/zip.h"
#include "state/ciphers.h"
#include "state/file_cipher.h"

namespace km::test {

// CutShort and WrongPassword spoil the zip, WrongKey the sealed package inside it. ShortQuizData
// leaves each layer readable and only makes the counts disagree.
enum class Damage { None, CutShort, WrongPassword, WrongKey, ShortQuizData };

inline QByteArray TinyPng(int side = 8) {
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

inline const Encryption& FileCipher() {
  static const Encryption cipher(cipher_defaults::kFileKeyText, cipher_defaults::kFileSaltHex);
  return cipher;
}

/// The plain package of a level with `questions` question groups, one hit area each.
inline QByteArray PlainPackage(int volume, int level, int questions) {
  // The object is stored under this name and must be loaded by it: level 4 gives
  // "ColliderLevel_4".
  Node root(ContentNames(QString(), volume, level).colliderString);
  QStringList sprites;
  PackageWriter package;
  for (int i = 0; i < questions; ++i) {
    Node* group = root.Add(QStringLiteral("Q%1").arg(i + 1));
    group->shapes.push_back({.kind = HitShape::Kind::Circle, .radius = 1});
    sprites << QStringLiteral("q%1.png").arg(i + 1);
    EXPECT_FALSE(package.AddPicture(sprites.back(), TinyPng()));
  }
  package.AddObject(root.name, root, {{QStringLiteral("quesSprite"), sprites}});
  return package.Bytes();
}

/// The archive's bytes, whole or damaged as asked.
inline QByteArray LevelArchive(int volume, int level, Damage damage, const QString& scratch) {
  const int questions = 3;
  const std::string key =
      damage == Damage::WrongKey ? "Xk3#wPz9" : std::string(content_defaults::kPackageKeyText);
  const auto sealed = package_cipher::Encrypt(PlainPackage(volume, level, questions).toStdString(), key);
  Json quiz = Json::array();
  // With ShortQuizData two rows face the package's three question groups.
  for (int i = 0; i < (damage == Damage::ShortQuizData ? questions - 1 : questions); ++i)
    quiz.push_back(ToJson(QueData{.quesId = QStringLiteral("Q%1").arg(i + 1),
                                  .FirstHint = "Look up",
                                  .Answer = "Because",
                                  .Defects = 1}));
  const QString folder = ContentNames::FolderName(volume, level);
  const std::string password =
      damage == Damage::WrongPassword ? "not-the-password" : std::string(content_defaults::kArchivePassword);
  const QString path = scratch + "/made.zip";
  EXPECT_FALSE(zip::Write(path,
                          {{(folder + "/" + ContentNames::PackageName(volume, level)).toStdString(), *sealed},
                           {(folder + "/" + ContentNames::QuizName(volume, level)).toStdString(),
                            FileCipher().Encrypt(DumpJson(quiz))}},
                          password, zip::Protection::Traditional));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  // A zip keeps its directory at the end, so losing the last third removes it: 900 bytes become
  // 600.
  if (damage == Damage::CutShort) bytes.truncate(bytes.size() * 2 / 3);
  return bytes;
}

// ASSERT_TRUE needs a void function and leaves only this one, so after a failed open the caller
// still runs on.
inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace km::test
