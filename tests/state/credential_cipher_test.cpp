/*
 * Pins down the text form in which credentials are sent: Base64 of the AES-128-CBC output, a
 * colon, and the IV part. Fixed expected texts cover encryption, and decryption is checked by
 * round trip and by input it must reject. The last test covers the constructor's limits and the
 * shared instance.
 */
#include <gtest/gtest.h>

#include "state/credential_cipher.h"

namespace km {
namespace {

// Expected texts made with `openssl enc -aes-128-cbc` and the default key and IV.
constexpr const char* kIvPart = ":SHM5QGtkUnZ5Mm9QcWVMbQ==";

TEST(CredentialCipher, MatchesTheServersForm) {
  const EncryptionDecryption cipher(cipher_defaults::kCredentialKey, cipher_defaults::kCredentialIv);
  // The lengths are chosen around the 16-byte block: 15 characters fit one padded block, while 16
  // need a second for the padding, hence the longer text.
  const struct {
    const char* plain;
    std::string sent;
  } cases[] = {
      {"", ""},  // sent empty, without the IV part
      {"a", std::string("Jpg32q549N8Hsw9jWsHmZA==") + kIvPart},
      {"15 characters!!", std::string("epaQpJhZP0z4/0d779yIEw==") + kIvPart},
      {"0123456789abcdef", std::string("za3WTxwMsBROZKbX6Sjuzxrhx1V7EB2mPsqxj9gh+Co=") + kIvPart},
      {"sailor@ship.example", std::string("35nI9BL0cOwYSlLdnam+1CTpSoo/Uc20KFXnuXkcSVs=") + kIvPart},
      {"Jos\u00e9", std::string("lMbKk1yg7dKjyzaQY1QRBw==") + kIvPart},  // as "Jos?"
  };
  for (const auto& c : cases) EXPECT_EQ(cipher.AESEncryption(c.plain), c.sent) << c.plain;
  EXPECT_EQ(cipher.AESEncryption("Jos\U0001F6A2"),
            cipher.AESEncryption("Jos?"));  // one "?" for a whole character
}

TEST(CredentialCipher, DecryptionReadsThePartBeforeTheColon) {
  const EncryptionDecryption cipher(cipher_defaults::kCredentialKey, cipher_defaults::kCredentialIv);
  EXPECT_EQ(cipher.AESDecryption(cipher.AESEncryption("sailor@ship.example")), "sailor@ship.example");
  // The IV part may be missing, and the "?" that replaced the accented letter is not turned back.
  EXPECT_EQ(cipher.AESDecryption("lMbKk1yg7dKjyzaQY1QRBw=="), "Jos?");
  EXPECT_THROW(cipher.AESDecryption("%%%%:x"), CipherError);
  EXPECT_THROW(EncryptionDecryption("Qm4!tLxe8bNcWpaz", cipher_defaults::kCredentialIv)
                   .AESDecryption("Jpg32q549N8Hsw9jWsHmZA"),
               CipherError);
}

TEST(CredentialCipher, SettingsAreSixteenAsciiCharactersAndTheFirstLiveOneIsTheInstance) {
  EXPECT_THROW(EncryptionDecryption("short", cipher_defaults::kCredentialIv), std::invalid_argument);
  // Fourteen ASCII characters and a two-byte letter make 16 bytes in UTF-8, so length alone would
  // pass; the non-ASCII letter is what gets it refused.
  EXPECT_THROW(EncryptionDecryption(cipher_defaults::kCredentialKey, "Hs9@kdRvy2oPqe\u00e9"),
               std::invalid_argument);
  EXPECT_EQ(EncryptionDecryption::Instance(), nullptr);
  {
    const EncryptionDecryption first(cipher_defaults::kCredentialKey, cipher_defaults::kCredentialIv);
    const EncryptionDecryption second("0123456789abcdef", "fedcba9876543210");
    // A second object made while the first is alive does not take its place.
    EXPECT_EQ(EncryptionDecryption::Instance(), &first);
    EXPECT_NE(second.AESEncryption("a"), first.AESEncryption("a"));
  }
  EXPECT_EQ(EncryptionDecryption::Instance(), nullptr);
}

}  // namespace
}  // namespace km
