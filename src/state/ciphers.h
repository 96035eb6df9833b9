#pragma once
// What the game state's two ciphers share: the built-in defaults of their settings, and their error.

#include <stdexcept>
#include <string_view>

namespace km {

/// Built-in defaults of the cipher settings. Files and servers already hold data made with them, so a
/// change makes that data unreadable.
namespace cipher_defaults {
inline constexpr std::string_view kFileKeyText = "K7QZ2MXR9TBW4HNV1PFJ8LCY0GSD6E3UA5IO";
inline constexpr std::string_view kFileSaltHex = "54716f6c20427277757a78696b";
inline constexpr std::string_view kCredentialKey = "Qm4!tLxe8bNcWpaz";
inline constexpr std::string_view kCredentialIv = "Hs9@kdRvy2oPqeLm";
}  // namespace cipher_defaults

/// A text that does not decrypt: not Base64, another key, or damaged.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace km
