#pragma once
// What the game may ask of the device: model, system, a stable id, the app's version and identifier,
// and opening an address in the browser or the mail composer.

#include <QString>
#include <QUrl>

namespace km::device_info {

QString Model();
QString OperatingSystem();
/// A random id made once and kept in `dataDir`.
QString DeviceId(const QString& dataDir);
QString AppVersion();     // "1.0.0"
QString AppIdentifier();  // reverse-domain name of the app
/// Opens a web address or a mailto: address with the desktop's handler. False when none took it.
bool OpenUrl(const QUrl& url);

}  // namespace km::device_info
