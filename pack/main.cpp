// keelmark-pack: makes level archives, and the authoring aids that convert or encrypt their files.

#include <QCoreApplication>
#include <QFileInfo>
#include <iostream>

#include "authoring.h"
#include "content/package_cipher.h"
#include "level_packer.h"
#include "platform/files.h"
#include "state/file_cipher.h"

namespace {

using km::pack::Secrets;

int Usage() {
  std::cerr
      << "usage:\n"
         "  keelmark-pack level SOURCE --pictures DIR --out DIR   a level's archive from its source folder\n"
         "  keelmark-pack encrypt IN OUT      a text file through the file cipher (quiz data, player files)\n"
         "  keelmark-pack decrypt IN OUT      the inverse\n"
         "  keelmark-pack seal IN OUT         a content package through the package cipher\n"
         "  keelmark-pack unseal IN OUT       the inverse\n"
         "  keelmark-pack complete QUESTIONS SHEET OUT\n"
         "                                    a plain question list completed from an author's sheet;\n"
         "                                    OUT and its encrypted twin Enc<name of OUT> are written\n"
         "options: --password TEXT  --package-key TEXT  --file-key TEXT  --file-salt HEX\n";
  return 2;
}

int Fail(const std::string& line) {
  std::cerr << "keelmark-pack: " << line << "\n";
  return 1;
}

bool Write(const QString& path, const std::string& bytes) {
  return km::WriteFileAtomic(path, QByteArray::fromStdString(bytes), false);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QStringList args = application.arguments().mid(1);
  Secrets secrets = Secrets::Defaults();
  QString pictures, out;
  QStringList plain;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    const bool option = a.startsWith("--");
    if (option && i + 1 >= args.size()) return Usage();
    if (a == "--password")
      secrets.archivePassword = args[++i].toStdString();
    else if (a == "--package-key")
      secrets.packageKeyText = args[++i].toStdString();
    else if (a == "--file-key")
      secrets.fileKeyText = args[++i].toStdString();
    else if (a == "--file-salt")
      secrets.fileSaltHex = args[++i].toStdString();
    else if (a == "--pictures")
      pictures = args[++i];
    else if (a == "--out")
      out = args[++i];
    else if (option)
      return Usage();
    else
      plain << a;
  }
  if (plain.isEmpty()) return Usage();
  const QString command = plain.takeFirst();
  try {
    if (command == "level") {
      if (plain.size() != 1 || pictures.isEmpty() || out.isEmpty()) return Usage();
      const auto result = km::pack::PackLevel(plain[0], pictures, out, secrets);
      if (!result.Ok()) return Fail(result.error);
      std::cout << result.archive.toStdString() << "\n";
      return 0;
    }
    if (command == "encrypt" || command == "decrypt") {
      if (plain.size() != 2) return Usage();
      const km::Encryption cipher(secrets.fileKeyText, secrets.fileSaltHex);
      auto text = km::ReadWholeFile(plain[0]);
      if (!text) return Fail("cannot read " + plain[0].toStdString());
      const std::string result =
          command == "encrypt" ? cipher.Encrypt(text->toStdString()) : cipher.Decrypt(text->toStdString());
      return Write(plain[1], result) ? 0 : Fail("cannot write " + plain[1].toStdString());
    }
    if (command == "seal" || command == "unseal") {
      if (plain.size() != 2) return Usage();
      const auto error = command == "seal"
                             ? km::package_cipher::EncryptFile(plain[0], plain[1], secrets.packageKeyText)
                             : km::package_cipher::DecryptFile(plain[0], plain[1], secrets.packageKeyText);
      return error ? Fail(error->error) : 0;
    }
    if (command == "complete") {
      if (plain.size() != 3) return Usage();
      auto questions = km::ReadWholeFile(plain[0]);
      auto sheet = km::ReadWholeFile(plain[1]);
      if (!questions || !sheet) return Fail("cannot read the question list or the sheet");
      auto q = km::ParseJson(questions->toStdString());
      auto s = km::ParseJson(sheet->toStdString());
      if (!q || !q->is_array()) return Fail(plain[0].toStdString() + ": is not a JSON list");
      if (!s || !s->is_array()) return Fail(plain[1].toStdString() + ": is not a JSON list");
      const std::string done = km::DumpJson(km::pack::CompleteFromSheet(*q, *s));
      const km::Encryption cipher(secrets.fileKeyText, secrets.fileSaltHex);
      const QFileInfo target(plain[2]);
      const QString twin = target.path() + "/Enc" + target.fileName();
      if (!Write(plain[2], done) || !Write(twin, cipher.Encrypt(done))) return Fail("cannot write the lists");
      return 0;
    }
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  return Usage();
}
