/*
 * Unpacks a zip archive into a folder in slices of time, through a libzip library loaded at run
 * time. The first Step opens the archive and checks what it declares; after that, NextEntry picks
 * an entry and opens its input and output, and Copy moves the bytes until the entry or the slice
 * ends. A non-null file_ means an entry is half copied, so the next Step goes straight back to
 * Copy. Errors go through Fail, which sets the state that ends the loop and drops the partial
 * file. Files finished before a failure stay in the folder.
 */
#include "content/extraction.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <chrono>

#include "platform/zip_calls.h"

namespace km {
namespace {

/// The loaded library. Every call below is reached only once Open has found it loaded.
const Libzip& Lib() { return *LoadLibzip(); }

zip_t* Zip(void* p) { return static_cast<zip_t*>(p); }
zip_file_t* File(void* p) { return static_cast<zip_file_t*>(p); }

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// A name that stays inside the folder: relative, no "..", no back-slashes, no empty parts.
bool StaysInside(const std::string& name) {
  // The test on the second character refuses drive names such as "C:x", which carry no leading
  // slash and would otherwise pass as relative.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos || (name.size() > 1 && name[1] == ':'))
    return false;
  const QStringList parts = QString::fromUtf8(name).split(u'/');
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    if (part == QLatin1String("..") || part == QLatin1String(".")) return false;
    // An empty last part is allowed because folder entries end in a slash: "a/b/" splits into "a",
    // "b" and "", and passes, while "a//b" has its empty part in the middle and is refused.
    if (part.isEmpty() && i != parts.size() - 1) return false;
  }
  return true;
}

}  // namespace

Extraction::Extraction(QString archive, QString folder, std::string password, Limits limits)
    : archive_(std::move(archive)),
      folder_(std::move(folder)),
      password_(std::move(password)),
      limits_(limits) {}

// The entry handle is closed before the archive it was opened from. Without a library both
// pointers are still null, so Lib() is not reached.
Extraction::~Extraction() {
  if (file_) Lib().zip_fclose(File(file_));
  Discard();
  if (zip_) Lib().zip_discard(Zip(zip_));
}

// Removes only the ".part" file in progress. Copy resets out_ once an entry is whole, so finished
// files are out of its reach.
void Extraction::Discard() {
  if (!out_) return;
  out_->close();
  out_->remove();
  out_.reset();
}

// The message is taken by value, so callers can build it from the open entry's error text before
// that entry is closed here. The archive itself stays open until the destructor.
void Extraction::Fail(Failure failure, std::string error) {
  state_ = State::Failed;
  failure_ = failure;
  error_ = std::move(error);
  if (file_) Lib().zip_fclose(File(file_));
  file_ = nullptr;
  Discard();
}

bool Extraction::Open() {
  if (!LoadLibzip()) {
    Fail(Failure::Archive, "the archive cannot be opened: no zip library");
    return false;
  }
  int code = 0;
  zip_ = Lib().zip_open(QFile::encodeName(archive_).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!zip_) {
    // With no archive handle to ask, the text has to come from a temporary error object, which is
    // released only after Fail has received its copy of the message.
    zip_error_t e;
    Lib().zip_error_init_with_code(&e, code);
    Fail(Failure::Archive, std::string("the archive cannot be opened: ") + Lib().zip_error_strerror(&e));
    Lib().zip_error_fini(&e);
    return false;
  }
  if (!password_.empty() && Lib().zip_set_default_password(Zip(zip_), password_.c_str()) != 0) {
    Fail(Failure::Archive, Lib().zip_strerror(Zip(zip_)));
    return false;
  }
  count_ = Lib().zip_get_num_entries(Zip(zip_), 0);
  if (count_ < 0 || count_ > limits_.entries) {
    Fail(Failure::Archive, "the archive holds too many entries");
    return false;
  }
  // The sizes the archive declares are checked before anything is written, and the bytes written are
  // counted as well, so an archive that lies about its sizes stops at the same limit.
  qint64 total = 0;
  for (zip_int64_t i = 0; i < count_; ++i) {
    zip_stat_t st;
    if (Lib().zip_stat_index(Zip(zip_), zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
      Fail(Failure::Archive, "an entry of the archive is damaged");
      return false;
    }
    // Clamping an entry to one byte over the limit keeps the sum from overflowing, yet still trips
    // the check. With a limit of 1073741824, an entry declaring 2^63 bytes counts as 1073741825
    // and is refused at once.
    total += qint64(std::min<zip_uint64_t>(st.size, zip_uint64_t(limits_.totalBytes) + 1));
    if (total > limits_.totalBytes) {
      Fail(Failure::Archive, "the archive is larger than a level can be");
      return false;
    }
  }
  if (!QDir().mkpath(folder_)) {
    Fail(Failure::Storage, "cannot make " + folder_.toStdString());
    return false;
  }
  return true;
}

// False means either a failure or no entries left; Step tells them apart by state_. The index
// starts at -1 and is raised first, so a later call goes on after the entry just copied.
bool Extraction::NextEntry() {
  while (++index_ < count_) {
    const auto i = zip_uint64_t(index_);
    const char* raw = Lib().zip_get_name(Zip(zip_), i, 0);
    if (!raw) return Fail(Failure::Archive, Lib().zip_strerror(Zip(zip_))), false;
    entryName_ = raw;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    Lib().zip_file_get_external_attributes(Zip(zip_), i, 0, &system, &attributes);
    // Archives made on Unix keep the file mode in the upper 16 bits. Attributes of 0xA1FF0000 give
    // 0xA1FF, whose type bits 0xA000 mark a symbolic link.
    const bool link = system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
    if (!StaysInside(entryName_) || link) {
      skipped_ << QString::fromStdString(entryName_);
      continue;
    }
    const QString target = folder_ + u'/' + QString::fromUtf8(entryName_);
    // back() needs a non-empty name, which StaysInside has already ensured. Folder entries have no
    // data, so they are made here and the loop moves on.
    if (entryName_.back() == '/') {
      if (!QDir().mkpath(target)) return Fail(Failure::Storage, "cannot make " + entryName_), false;
      continue;
    }
    if (!QDir().mkpath(QFileInfo(target).path()))
      return Fail(Failure::Storage, "cannot make the folder of " + entryName_), false;
    file_ = Lib().zip_fopen_index(Zip(zip_), i, 0);
    if (!file_) return Fail(Failure::Archive, entryName_ + ": " + Lib().zip_strerror(Zip(zip_))), false;
    // Written under a temporary name and renamed when whole. Not synced to disk: the level folder is
    // made again from its archive whenever it is missing, and a sync would hold the frame.
    target_ = target;
    out_ = std::make_unique<QFile>(target + QStringLiteral(".part"));
    if (!out_->open(QIODevice::WriteOnly | QIODevice::Truncate))
      return Fail(Failure::Storage, entryName_ + ": " + out_->errorString().toStdString()), false;
    return true;
  }
  return false;
}

// True means the slice ran out or the entry is complete: file_ is still set in the first case and
// null in the second. The clock is read after a chunk is written, so even a slice that is already
// over makes progress.
bool Extraction::Copy(double until) {
  char buffer[256 * 1024];
  while (true) {
    const zip_int64_t n = Lib().zip_fread(File(file_), buffer, sizeof buffer);
    if (n < 0) return Fail(Failure::Archive, entryName_ + ": " + Lib().zip_file_strerror(File(file_))), false;
    if (n == 0) break;
    // Counted over the whole archive, not per entry, and tested before the write, so the chunk
    // that crosses the limit never reaches the disk.
    written_ += n;
    if (written_ > limits_.totalBytes)
      return Fail(Failure::Archive, "the archive is larger than a level can be"), false;
    if (out_->write(buffer, n) != n)
      return Fail(Failure::Storage, entryName_ + ": " + out_->errorString().toStdString()), false;
    if (Now() >= until) return true;  // the entry goes on in the next slice
  }
  // A wrong traditional password can pass the header check and show only here, as a bad checksum.
  const int closed = Lib().zip_fclose(File(file_));
  file_ = nullptr;
  if (closed != 0) {
    zip_error_t e;
    Lib().zip_error_init_with_code(&e, closed);
    const std::string why = Lib().zip_error_strerror(&e);
    Lib().zip_error_fini(&e);
    return Fail(Failure::Archive, entryName_ + ": " + why), false;
  }
  out_->close();
  // QFile::rename does not overwrite, so an older target has to go first. The error test stands
  // before the removal, so a failed write leaves the older file in place.
  if (out_->error() != QFileDevice::NoError || (QFile::exists(target_) && !QFile::remove(target_)) ||
      !out_->rename(target_))
    return Fail(Failure::Storage, entryName_ + ": " + out_->errorString().toStdString()), false;
  // After the rename this object names the finished file; letting go of it keeps a later Discard
  // from deleting that file.
  out_.reset();
  return true;
}

Extraction::State Extraction::Step(double seconds) {
  // Taken before Open, so the time spent opening and checking the archive counts against the first
  // slice.
  const double until = Now() + seconds;
  if (state_ != State::Running) return state_;
  if (!zip_ && !Open()) return state_;
  while (state_ == State::Running) {
    if (!file_ && !NextEntry()) {
      // NextEntry also returns false after Fail, and that state must not be turned into Done. An
      // archive with no entries gets here on the first Step and is Done.
      if (state_ == State::Running) state_ = State::Done;
      break;
    }
    if (!Copy(until)) break;
    if (Now() >= until) break;
  }
  return state_;
}

Extraction::State Extraction::Run() {
  while (Step(1) == State::Running) {
  }
  return state_;
}

}  // namespace km
