#pragma once
// Extracts a level archive a slice at a time, so that no frame waits on it. Entries that would land
// outside the folder and links are skipped; sizes and counts are checked before anything is written.

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

namespace km {

class Extraction {
 public:
  enum class State { Running, Done, Failed };
  /// Why it failed: the archive is no good (damaged, wrong password, too large), or it could not be
  /// written (a full disk), when the archive itself may be sound.
  enum class Failure { None, Archive, Storage };

  struct Limits {
    qint64 totalBytes = qint64(1) << 30;
    int entries = 1000;
  };

  Extraction(QString archive, QString folder, std::string password, Limits limits);
  Extraction(QString archive, QString folder, std::string password)
      : Extraction(std::move(archive), std::move(folder), std::move(password), Limits()) {}
  ~Extraction();
  Extraction(const Extraction&) = delete;
  Extraction& operator=(const Extraction&) = delete;

  /// Works for about `seconds` of wall time, then returns.
  State Step(double seconds);
  /// Runs to the end at once, for tools and tests.
  State Run();

  State state() const { return state_; }
  Failure failure() const { return failure_; }
  const std::string& error() const { return error_; }
  /// Entries not written because they climb out of the folder or are links.
  const QStringList& skipped() const { return skipped_; }

 private:
  bool Open();
  bool NextEntry();
  bool Copy(double until);
  void Fail(Failure failure, std::string error);
  /// Closes and removes the file of the entry being written.
  void Discard();

  QString archive_, folder_;
  std::string password_;
  Limits limits_;
  State state_ = State::Running;
  Failure failure_ = Failure::None;
  std::string error_;
  QStringList skipped_;
  void* zip_ = nullptr;   // zip_t
  void* file_ = nullptr;  // zip_file_t of the entry being copied
  std::unique_ptr<QFile> out_;
  QString target_;
  std::string entryName_;
  long long index_ = -1, count_ = 0;
  qint64 written_ = 0;
};

}  // namespace km
