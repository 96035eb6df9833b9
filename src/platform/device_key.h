#pragma once
// The random key that seals the store's protected values on this device.

#include <QString>
#include <optional>
#include <string>

namespace km {

/// The 32-byte key of the store in `folder`, made on first use. Kept by the platform's key service when
/// one answers, else in a key file in `folder` that only its owner can read. Nothing when neither works.
std::optional<std::string> DeviceKey(const QString& folder);

}  // namespace km
