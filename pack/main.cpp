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

// Returns 2, while Fail returns 1, so a script can tell a badly formed command line from a command
// that ran and was refused. It goes to standard error to keep standard output for the archive's
// path.
int Usage() {
  std::cerr
      << "usage:\n"
         "  keelmark-pack level SOURCE --pictures DIR --out DIR [--depfile FILE]\n"
         "                                    a level's archive from its source folder; the depfile lists\n"
         "                                    every file it was made from\n"
         "  keelmark-pack encrypt IN OUT      a text file through the file cipher (quiz data, player files)\n"
         "  keelmark-pack decrypt IN OUT      the inverse\n"
         "  keelmark-pack seal IN OUT         a content package through the package cipher\n"
         "  keelmark-pack unseal IN OUT       the inverse\n"
         "  keelmark-pack complete QUESTIONS SHEET OUT\n"
         "                                    a plain question list completed from an author's sheet;\n"
         "                                    OUT and its encrypted twin Enc<name of OUT> are written\n"
         "  keelmark-pack tap-list IN OUT     a course tap level's question list, its keys with a trailing\n"
         "                                    blank, as quiz data; OUT and its encrypted twin Enc<name of "
         "OUT>\n"
         "  keelmark-pack demo OUT            five questions of the course's drag types, to try the "
         "screens;\n"
         "                                    OUT and its encrypted twin\n"
         "options: --password TEXT  --package-key TEXT  --file-key TEXT  --file-salt HEX\n";
  return 2;
}

// Returns the exit status as well as printing, so that a command can end with "return Fail(...)".
int Fail(const std::string& line) {
  std::cerr << "keelmark-pack: " << line << "\n";
  return 1;
}

// The conversion goes by the string's length, not up to a zero byte, so binary content is written
// whole. False means the file was not written, and each caller turns that into a message.
bool Write(const QString& path, const std::string& bytes) {
  return km::WriteFileAtomic(path, QByteArray::fromStdString(bytes), false);
}

/// A list and its encrypted twin, Enc<name>, beside it.
bool WriteTwins(const QString& path, const km::Json& list, const Secrets& secrets) {
  // The list is dumped once and both files are made from this text, so the twin encrypts exactly
  // the bytes that the plain file holds.
  const std::string text = km::DumpJson(list);
  const km::Encryption cipher(secrets.fileKeyText, secrets.fileSaltHex);
  const QFileInfo target(path);
  // The twin is written second and only if the plain file succeeded; if the twin then fails, the
  // plain one stays. For "out/quiz.json" the twin is "out/Encquiz.json", and for a bare
  // "quiz.json" it is "./Encquiz.json", because QFileInfo gives "." as the folder.
  return Write(path, text) && Write(target.path() + "/Enc" + target.fileName(), cipher.Encrypt(text));
}

/// One make rule: the archive depends on every file it was made from.
std::string DepLine(const QString& target, const QStringList& inputs) {
  const auto escaped = [](QString path) { return path.replace(u' ', QStringLiteral("\\ ")).toStdString(); };
  std::string line = escaped(target) + ":";
  for (const QString& input : inputs) line += " " + escaped(input);
  return line + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QStringList args = QCoreApplication::arguments().mid(1);
  // The defaults are set first, so an option replaces just the secret it names and the others keep
  // their default.
  Secrets secrets = Secrets::Defaults();
  QString pictures, out, depfile;
  QStringList plain;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    const bool option = a.startsWith("--");
    // Options all take a value, so one standing last is refused here, before args[++i] below could
    // read past the end. The value is taken as it stands, even when it begins with "--".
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
    else if (a == "--depfile")
      depfile = args[++i];
    else if (option)
      return Usage();
    else
      plain << a;
  }
  if (plain.isEmpty()) return Usage();
  // The command is the first word that is neither an option nor an option's value, so options may
  // come before or after it: "--out build level src" leaves "level" here and "src" in plain.
  const QString command = plain.takeFirst();
  try {
    if (command == "level") {
      if (plain.size() != 1 || pictures.isEmpty() || out.isEmpty()) return Usage();
      const auto result = km::pack::PackLevel(plain[0], pictures, out, secrets);
      if (!result.Ok()) return Fail(result.error);
      // The depfile comes after the archive because its rule needs the archive's path and the
      // inputs from the result. If it cannot be written the exit status is 1, though the archive
      // is already in place.
      if (!depfile.isEmpty() && !Write(depfile, DepLine(result.archive, result.inputs)))
        return Fail("cannot write " + depfile.toStdString());
      // Printed only on success, so a script can capture the path from standard output.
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
      // Here a filled result means failure and an empty one success, the reverse of Write's bool.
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
      // Both files must hold lists before CompleteFromSheet gets them, and each has its own
      // message so that the author knows which one to mend.
      if (!q || !q->is_array()) return Fail(plain[0].toStdString() + ": is not a JSON list");
      if (!s || !s->is_array()) return Fail(plain[1].toStdString() + ": is not a JSON list");
      if (!WriteTwins(plain[2], km::pack::CompleteFromSheet(*q, *s), secrets))
        return Fail("cannot write the lists");
      return 0;
    }
    if (command == "tap-list") {
      if (plain.size() != 2) return Usage();
      auto text = km::ReadWholeFile(plain[0]);
      // An unreadable file and bad JSON both end as an empty value and share the message below.
      auto list = text ? km::ParseJson(text->toStdString()) : std::nullopt;
      if (!list) return Fail(plain[0].toStdString() + ": cannot be read as JSON");
      return WriteTwins(plain[1], km::pack::TapListFromPlain(*list), secrets)
                 ? 0
                 : Fail("cannot write the lists");
    }
    if (command == "demo") {
      if (plain.size() != 1) return Usage();
      return WriteTwins(plain[0], km::pack::DemoQuestions(), secrets) ? 0 : Fail("cannot write the lists");
    }
  } catch (const std::exception& error) {
    // Exceptions thrown by a command end as one line and status 1, like any other failure. Refusal
    // derives from std::runtime_error, so it would be caught here too.
    return Fail(error.what());
  }
  // Reached only by an unknown command word, since the branches above all return.
  return Usage();
}
