#pragma once
// Built-in defaults of the content settings. Archives and packages on the server are made with them,
// so a change makes every archive made before it unreadable.

#include <string_view>

namespace km::content_defaults {

/// The archives' zip password: the 28 hexadecimal digits are the password as they stand.
inline constexpr std::string_view kArchivePassword = "5a2f90e1c3b74d68e0f1a2c39b84";
/// The content package's key text; its UTF-16LE bytes are both key and IV.
inline constexpr std::string_view kPackageKeyText = "Rk3#wPz9";

}  // namespace km::content_defaults
