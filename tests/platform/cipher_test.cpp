/*
 * Checks the cipher helpers against fixed results from outside tools and standards, then against
 * input they must refuse. Byte strings are held in std::string, and functions that can refuse
 * return an optional, so bad input shows up as an empty optional and not as an empty string.
 * Base64 carries the expected binary values in readable form, so the AES and key derivation tests
 * also depend on the decoder being right.
 */
#include <gtest/gtest.h>

#include "platform/cipher.h"

namespace km::cipher {
namespace {

// Expected values below come from `openssl enc`, `openssl kdf` and RFC 4648.
const std::string kIv = "fedcba9876543210";

TEST(Cipher, Base64MatchesTheStandard) {
  // The lengths cover no, one and two padding signs. The bytes FB FF split into the six-bit groups
  // 62, 63 and 60, which reach both "+" and "/".
  const struct {
    const char* bytes;
    const char* text;
  } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
               {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff", "+/8="}};
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(c.bytes), c.text);
    EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
  }
  // Missing, surplus or misplaced padding, joined texts, whitespace and the URL alphabet are each
  // refused, not skipped over.
  for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zg==Zg==", "Zm 9v", "Zm9v\n", "Zm-_", "=Zm9"})
    EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(Cipher, AesCbcMatchesOpenssl) {
  // Keys of 16, 24 and 32 bytes select the three AES sizes. Padding is added even to whole blocks:
  // 8, 0 and 16 bytes of text give 16, 16 and 32 encrypted bytes.
  const struct {
    std::string key;
    std::string plain;
    const char* encrypted;
  } cases[] = {
      {"0123456789abcdef", "Keelmark", "VJbHZwLXDtEma3H7OYNHOg=="},
      {"0123456789abcdef01234567", "", "3s9bObujdScSolplo0hVHA=="},
      {"0123456789abcdef0123456789abcdef", "sixteen byte msg",
       "S62Cvs5aKWoW2tDiQZFdhsFaigd1ixokmAGW8Xpc+2c="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(AesCbcEncrypt(c.plain, c.key, kIv).value()), c.encrypted);
    EXPECT_EQ(AesCbcDecrypt(*Base64Decode(c.encrypted), c.key, kIv), c.plain);
  }
}

TEST(Cipher, AesCbcRefusesBadKeysIvsAndPadding) {
  const std::string key = "0123456789abcdef";
  EXPECT_FALSE(AesCbcEncrypt("x", "short", kIv));
  EXPECT_FALSE(AesCbcEncrypt("x", key, "short iv"));
  const std::string encrypted = *Base64Decode("VJbHZwLXDtEma3H7OYNHOg==");
  EXPECT_FALSE(AesCbcDecrypt(encrypted.substr(0, 15), key, kIv));  // not whole blocks
  std::string damaged = encrypted;
  // One changed bit scrambles the whole decrypted block, including its padding. The inputs are
  // fixed, so the outcome is the same on each run.
  damaged[15] ^= 0x01;  // the padding no longer checks out
  EXPECT_FALSE(AesCbcDecrypt(damaged, key, kIv));
}

TEST(Cipher, Pbkdf2MatchesOpenssl) {
  EXPECT_EQ(Pbkdf2Sha1("password", "salt", 4096, 20), *Base64Decode("SwX1MomtFMn+sDlATyrw6VZkDxR="));
  EXPECT_EQ(Pbkdf2Sha1("password", "salt", 1, 20), *Base64Decode("DGWGP0QzUiIzgvYpj7VQDe/lP8S="));
}

TEST(Cipher, RandomBytesDiffer) {
  EXPECT_EQ(RandomBytes(32).size(), 32u);
  EXPECT_NE(RandomBytes(16), RandomBytes(16));
  // The argument counts bytes, and each byte gives two digits.
  const std::string hex = RandomHex(8);
  EXPECT_EQ(hex.size(), 16u);
  EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(Cipher, Utf16LeBothWays) {
  // Text with zero bytes needs an explicit length, or it would end at the first zero. The ship,
  // U+1F6A2, becomes the pair D83D DEA2, stored low byte first.
  const struct {
    std::string utf8;
    std::string utf16;
  } cases[] = {
      {"", ""},
      {"Ab", std::string("A\0b\0", 4)},
      {"\xC3\xA9", std::string("\xE9\0", 2)},    // é
      {"\xE2\x82\xAC", "\xAC\x20"},              // €
      {"\xF0\x9F\x9A\xA2", "\x3D\xD8\xA2\xDE"},  // a ship, outside the basic plane
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16Le(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(FromUtf16Le(c.utf16), c.utf8) << c.utf8;
  }
  EXPECT_EQ(Utf16Le("a\xFF"), std::string("a\0\xFD\xFF", 4));  // broken UTF-8 becomes U+FFFD
  // An odd byte count, a high surrogate alone and a low surrogate with no high one before it. The
  // last literal is split so that the "a" isn't read as another hex digit of \xDE.
  for (const std::string& bad : {std::string("a"), std::string("\x3D\xD8", 2),
                                 std::string("\xA2\xDE"
                                             "a\0",
                                             4)})
    EXPECT_FALSE(FromUtf16Le(bad));
}

}  // namespace
}  // namespace km::cipher
