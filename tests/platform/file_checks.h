#pragma once
// What the file tests share: writes that fail as on a full disk, and a look at permissions.

#include <sys/resource.h>
#include <sys/stat.h>

#include <QFile>
#include <QString>
#include <csignal>

namespace km {

/// The permission bits of `path`; -1 when it is not there.
inline int FileMode(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

/// Files the process writes are capped at `bytes` while it lives.
class FileSizeCap {
 public:
  explicit FileSizeCap(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the cap fails instead of ending the process
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit capped = old_;
    capped.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &capped);
  }
  ~FileSizeCap() { ::setrlimit(RLIMIT_FSIZE, &old_); }
  FileSizeCap(const FileSizeCap&) = delete;
  FileSizeCap& operator=(const FileSizeCap&) = delete;

 private:
  rlimit old_{};
};

}  // namespace km
