/*
 * Checks that the device id persists in a data folder and that OpenUrl passes on just the schemes
 * it accepts. The id tests use temporary folders, and the address test diverts Qt's URL handlers
 * to a catcher, so no browser or mail program starts.
 */
#include "platform/device_info.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFile>
#include <QTemporaryDir>

namespace km {
namespace {

TEST(DeviceInfo, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  QTemporaryDir dir;
  // The "data" folder doesn't exist yet, so this call has to create it as well as the id.
  const QString first = device_info::DeviceId(dir.filePath("data"));
  EXPECT_EQ(first.size(), 32);
  EXPECT_EQ(device_info::DeviceId(dir.filePath("data")), first);

  QTemporaryDir other;
  // Another folder gives another id, so the id isn't derived from the machine.
  EXPECT_NE(device_info::DeviceId(other.path()), first);

  // A damaged id file gets a fresh id, which is then kept.
  QFile file(dir.filePath("data/device_id"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("garb");
  file.close();
  const QString fresh = device_info::DeviceId(dir.filePath("data"));
  EXPECT_EQ(fresh.size(), 32);
  EXPECT_EQ(device_info::DeviceId(dir.filePath("data")), fresh);
}

/// Takes the addresses the desktop would open.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public Q_SLOTS:
  // Qt calls this by name through the meta-object, so it must stay a slot and match the name given
  // to setUrlHandler.
  void Open(const QUrl& url) { opened << url; }
};

TEST(DeviceInfo, OpenUrlHandsOverWebAndMailAddressesOnly) {
  UrlCatcher catcher;
  // The refused schemes are caught too, so a wrongly accepted address would show up in the list.
  for (const char* scheme : {"https", "mailto", "file", "intent"}) {
    QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
  }
  EXPECT_TRUE(device_info::OpenUrl(QUrl("https://example.org/privacy")));
  EXPECT_TRUE(device_info::OpenUrl(QUrl("mailto:support@example.org")));
  EXPECT_FALSE(device_info::OpenUrl(QUrl("file:///etc/passwd")));
  EXPECT_FALSE(device_info::OpenUrl(QUrl("intent://scan")));
  // The handlers point at a local object and must be gone before it is destroyed.
  for (const char* scheme : {"https", "mailto", "file", "intent"}) QDesktopServices::unsetUrlHandler(scheme);
  EXPECT_EQ(catcher.opened,
            (QList<QUrl>{QUrl("https://example.org/privacy"), QUrl("mailto:support@example.org")}));
  EXPECT_EQ(device_info::AppVersion(), "1.0.0");
}

}  // namespace
}  // namespace km

#include "device_info_test.moc"
