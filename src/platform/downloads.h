#pragma once
// The operating system's background download service, as the game uses it: downloads run outside the
// frame loop and report nothing by themselves; the game lists them and reads their status.

#include <QString>
#include <memory>
#include <vector>

namespace km {

class Download {
 public:
  enum class Status { Downloading, Done, Failed };
  virtual ~Download() = default;
  virtual Status status() const = 0;
  /// From 0 to 1 as the service reports it; it may reach 1 while the download still runs.
  virtual double progress() const = 0;
  virtual QString error() const = 0;
  /// The path it writes to, relative to the persistent data folder.
  virtual QString target() const = 0;
};

class Downloads {
 public:
  virtual ~Downloads() = default;
  /// Starts a download of `url` to `target`, a path under the persistent data folder. The file appears
  /// under that name only once it is whole.
  virtual std::shared_ptr<Download> Start(const QString& url, const QString& target) = 0;
  /// The downloads the service holds, running or ended, oldest first.
  virtual std::vector<std::shared_ptr<Download>> List() const = 0;
  /// Forgets a download, stopping it when it still runs.
  virtual void Release(const std::shared_ptr<Download>& download) = 0;
};

}  // namespace km
