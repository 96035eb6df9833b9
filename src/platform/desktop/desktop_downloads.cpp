/*
 * Runs downloads as HTTP calls and keeps a list of them until they are released. Start sends the
 * request and wraps its call in an HttpDownload, whose state is read from the call each time it is
 * asked. The list and the caller share each download, so it stays listed after it has finished,
 * until Release takes it out.
 */
#include "platform/desktop/desktop_downloads.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/http.h"

namespace km {
namespace {

class HttpDownload : public Download {
 public:
  HttpDownload(std::shared_ptr<HttpCall> call, QString target)
      : call(std::move(call)), target_(std::move(target)) {}

  Status status() const override {
    if (!call->Done()) return Status::Downloading;
    return call->Result().Ok() ? Status::Done : Status::Failed;
  }
  // An accepted download counts as full whatever the call last reported; a failed one keeps the
  // call's own figure.
  double progress() const override { return call->Done() && call->Result().Ok() ? 1.0 : call->Progress(); }
  QString error() const override {
    const HttpResult& r = call->Result();
    if (!call->Done() || r.Ok()) return {};
    return r.networkError ? r.error : QStringLiteral("HTTP %1").arg(r.status);
  }
  QString target() const override { return target_; }

  std::shared_ptr<HttpCall> call;

 private:
  QString target_;
};

}  // namespace

DesktopDownloads::~DesktopDownloads() {
  // The cast holds because Start is the one place that fills the list, and it adds HttpDownload
  // objects.
  for (const auto& d : downloads_) http_.Cancel(static_cast<HttpDownload&>(*d).call);
}

std::shared_ptr<Download> DesktopDownloads::Start(const QString& url, const QString& target) {
  // The HTTP client writes under a temporary name and renames only a whole, accepted answer.
  auto call = http_.Send(
      {.method = QStringLiteral("GET"), .url = url, .downloadTo = SafePath(dataDir_, target, true)});
  auto download = std::make_shared<HttpDownload>(std::move(call), target);
  downloads_.push_back(download);
  return download;
}

void DesktopDownloads::Release(const std::shared_ptr<Download>& download) {
  const auto found = std::find(downloads_.begin(), downloads_.end(), download);
  // A download that is not listed, such as one released before, is ignored.
  if (found == downloads_.end()) return;
  http_.Cancel(static_cast<HttpDownload&>(**found).call);
  downloads_.erase(found);
}

}  // namespace km
