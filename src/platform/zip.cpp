/*
 * Writes, unpacks and lists zip archives by calling libzip through a table of loaded function
 * pointers. Each public function first checks that the library is there, because the helpers
 * dereference the table without looking. Reading goes through a guard object that owns the open
 * archive, while writing closes or discards its archive by hand. Failures travel as text, taken
 * from libzip before the object that holds it is freed, and an empty optional from writing or
 * extracting means success.
 */
#include "platform/zip.h"

#include <QDir>
#include <QFileInfo>

#include "platform/files.h"
#include "platform/zip_calls.h"

namespace km::zip {
namespace {

constexpr const char* kNoLibrary = "no zip library";

/// The loaded library. Every call below is reached only once an entry point has found it loaded.
const Libzip& Lib() { return *LoadLibzip(); }

// Serves failures that leave no archive or file handle to ask, such as a failed zip_open or
// zip_fclose, where only a code remains. The text belongs to the error object, so it is copied
// before zip_error_fini releases it.
std::string ErrorText(int code) {
  zip_error_t error;
  Lib().zip_error_init_with_code(&error, code);
  std::string text = Lib().zip_error_strerror(&error);
  Lib().zip_error_fini(&error);
  return text;
}

// The text belongs to the archive, so this must run before zip_discard.
std::string ArchiveError(zip_t* archive) { return Lib().zip_strerror(archive); }

/// An archive opened for reading, closed when it goes.
struct Reader {
  // Does not throw on failure: archive stays null and error holds the reason, so callers test
  // archive before any other use.
  explicit Reader(const QString& path) {
    int code = 0;
    archive = Lib().zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) error = "cannot open " + path.toStdString() + ": " + ErrorText(code);
  }
  ~Reader() {
    // Nothing is changed through a Reader, so discarding frees the archive without any attempt to
    // write it back.
    if (archive) Lib().zip_discard(archive);
  }
  // A copy would discard the same archive a second time.
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  zip_t* archive = nullptr;
  std::string error;
};

// Appends the entry's whole content to bytes; on an error, bytes may already hold the part read so
// far.
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, QByteArray& bytes) {
  zip_file_t* file = Lib().zip_fopen_index(archive, index, 0);
  if (!file) return ArchiveError(archive);
  char buffer[64 * 1024];
  zip_int64_t n = 0;
  // zip_fread gives 0 at the end and a negative value on failure. Both end the loop, so n tells
  // them apart afterwards.
  while ((n = Lib().zip_fread(file, buffer, sizeof buffer)) > 0)
    bytes.append(buffer, static_cast<qsizetype>(n));
  // A wrong traditional password can pass the header check and shows only here, as a bad checksum.
  std::optional<std::string> error;
  if (n < 0) error = Lib().zip_file_strerror(file);
  // The file is closed on the error path too. The first error wins, and a failed close counts only
  // when reading went well.
  const int closed = Lib().zip_fclose(file);
  if (!error && closed != 0) error = ErrorText(closed);
  return error;
}

}  // namespace

std::optional<std::string> Write(const QString& archive, const std::vector<Entry>& entries,
                                 const std::string& password, Protection protection) {
  // libzip keeps no file for an archive without entries, so an empty list is refused before
  // anything is opened.
  if (entries.empty()) return "an archive needs at least one entry";
  // With Protection::None a given password is simply not used.
  if (protection != Protection::None && password.empty()) return "a protected archive needs a password";
  if (!LoadLibzip()) return kNoLibrary;
  int code = 0;
  zip_t* out = Lib().zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!out) return "cannot create " + archive.toStdString() + ": " + ErrorText(code);
  // Reads the message first, since discarding frees the archive. It also serves a failed
  // zip_close, which leaves the archive open and still to be released.
  const auto fail = [&](const std::string& where) {
    std::string text = where + ": " + ArchiveError(out);
    Lib().zip_discard(out);
    return text;
  };
  for (const Entry& entry : entries) {
    // The last argument 0 leaves the bytes with the caller. libzip reads them only in zip_close,
    // so entries must stay alive and unchanged until then.
    zip_source_t* source = Lib().zip_source_buffer(out, entry.bytes.data(), entry.bytes.size(), 0);
    if (!source) return fail(entry.name);
    // Without an overwrite flag, a name that occurs twice makes this call fail, and with it the
    // whole write.
    const zip_int64_t index = Lib().zip_file_add(out, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // A successful add hands the source to the archive; after a failed one it is still ours to
      // free.
      Lib().zip_source_free(source);
      return fail(entry.name);
    }
    const zip_uint16_t method = protection == Protection::Traditional ? ZIP_EM_TRAD_PKWARE
                                : protection == Protection::Aes256    ? ZIP_EM_AES_256
                                                                      : ZIP_EM_NONE;
    if (method != ZIP_EM_NONE &&
        Lib().zip_file_set_encryption(out, static_cast<zip_uint64_t>(index), method, password.c_str()) != 0)
      return fail(entry.name);
  }
  // The archive is written to a temporary file and renamed into place on close.
  if (Lib().zip_close(out) != 0) return fail(archive.toStdString());
  return std::nullopt;
}

// Works in archive order and stops at the first error; what was extracted before it stays in the
// folder.
std::optional<std::string> ExtractAll(const QString& archive, const QString& folder,
                                      const std::string& password) {
  if (!LoadLibzip()) return kNoLibrary;
  const Reader reader(archive);
  if (!reader.archive) return reader.error;
  // Must come before the first entry is opened, as zip_fopen_index decrypts with this default.
  if (!password.empty() && Lib().zip_set_default_password(reader.archive, password.c_str()) != 0)
    return ArchiveError(reader.archive);
  const zip_int64_t count = Lib().zip_get_num_entries(reader.archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* raw = Lib().zip_get_name(reader.archive, index, 0);
    if (!raw) return ArchiveError(reader.archive);
    const std::string name = raw;
    QString entry = QString::fromUtf8(name);
    // A name such as "a/b/" stands for a folder: the slash is cut, "a/b" is created, and no
    // content is read.
    if (entry.endsWith(u'/')) {
      entry.chop(1);
      if (!QDir().mkpath(SafePath(folder, entry, true))) return name + ": cannot make the folder";
      continue;
    }
    const QString target = SafePath(folder, entry, true);
    // An archive need not list its folders, so for "a/b.txt" the folder "a" is made here.
    if (!QDir().mkpath(QFileInfo(target).path())) return name + ": cannot make its folder";
    QByteArray bytes;
    // The entry is read to its end before the target is written, so a bad checksum never reaches
    // the file.
    if (auto error = ReadEntry(reader.archive, index, bytes)) return name + ": " + *error;
    if (!WriteFileAtomic(target, bytes, false)) return name + ": cannot be written";
  }
  return std::nullopt;
}

// Needs no password, since zip encryption leaves names readable. Folder entries are listed too,
// with their trailing slash. One unreadable name gives up the whole list.
std::optional<std::vector<std::string>> List(const QString& archive) {
  if (!LoadLibzip()) return std::nullopt;
  const Reader reader(archive);
  if (!reader.archive) return std::nullopt;
  std::vector<std::string> names;
  const zip_int64_t count = Lib().zip_get_num_entries(reader.archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = Lib().zip_get_name(reader.archive, static_cast<zip_uint64_t>(i), 0);
    if (!name) return std::nullopt;
    names.emplace_back(name);
  }
  return names;
}

}  // namespace km::zip
