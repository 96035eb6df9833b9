#pragma once
// The background download service on the desktop: each download is an HTTP download to a file, stepped
// with the other requests; the app owns it, so downloads outlive scenes.

#include <QString>

#include "platform/downloads.h"

namespace km {

class Http;

class DesktopDownloads : public Downloads {
 public:
  DesktopDownloads(Http& http, QString dataDir) : http_(http), dataDir_(std::move(dataDir)) {}
  ~DesktopDownloads() override;

  std::shared_ptr<Download> Start(const QString& url, const QString& target) override;
  std::vector<std::shared_ptr<Download>> List() const override { return downloads_; }
  void Release(const std::shared_ptr<Download>& download) override;

 private:
  Http& http_;
  QString dataDir_;
  std::vector<std::shared_ptr<Download>> downloads_;
};

}  // namespace km
