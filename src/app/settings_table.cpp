#include "app/settings_table.h"

#include "state/ciphers.h"

namespace km {

std::vector<Settings::Entry> DefaultSettings() {
  return {
      {QStringLiteral("server"), QStringLiteral("http://127.0.0.1:8470/"),
       QStringLiteral("base address of the learning server")},
      {QStringLiteral("app_key"), QStringLiteral("Tq8vLm2xWc9RaZ3kPe7nHs4uYb6dJf5g"),
       QStringLiteral("key the learning server expects from this app with every login")},
      {QStringLiteral("file_key"), QString::fromLatin1(cipher_defaults::kFileKeyText),
       QStringLiteral("key text of the per-user files")},
      {QStringLiteral("file_salt"), QString::fromLatin1(cipher_defaults::kFileSaltHex),
       QStringLiteral("salt of the per-user files, in hex")},
      {QStringLiteral("credential_key"), QString::fromLatin1(cipher_defaults::kCredentialKey),
       QStringLiteral("key of the credentials sent to the server")},
      {QStringLiteral("credential_iv"), QString::fromLatin1(cipher_defaults::kCredentialIv),
       QStringLiteral("initial vector of the credentials sent to the server")},
  };
}

}  // namespace km
