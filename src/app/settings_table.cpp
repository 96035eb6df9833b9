/*
 * Builds the settings table, in which a row holds a name, a default value as text and a
 * description. The rows written out here come first, then one row from each of three desktop
 * classes, then the group that GoogleEndpoints supplies. Several defaults are constants of the
 * content and cipher code, so changing such a constant changes the default here too. Nothing is
 * cached or looked up: a call just assembles the list and hands it to the caller.
 */
#include "app/settings_table.h"

#include "content/content_defaults.h"
#include "platform/desktop/desktop_app_launcher.h"
#include "platform/desktop/desktop_gallery.h"
#include "platform/desktop/desktop_share.h"
#include "platform/desktop/google_endpoints.h"
#include "state/ciphers.h"

namespace km {

// Returns a new vector, so a caller may change its list without affecting the next call. Names are
// not checked for duplicates while the sources are joined, so a new row needs a name that neither
// the desktop classes nor GoogleEndpoints already use.
std::vector<Settings::Entry> DefaultSettings() {
  // The texts of a row are told apart by position alone, so the compiler does not notice a default
  // and a description that have changed places. QStringLiteral takes only a literal, which is why
  // the named constants go through QString::fromLatin1.
  std::vector<Settings::Entry> entries = {
      {QStringLiteral("server"), QStringLiteral("http://127.0.0.1:8470/"),
       QStringLiteral("base address of the learning server")},
      {QStringLiteral("content_password"), QString::fromLatin1(content_defaults::kArchivePassword),
       QStringLiteral("zip password of the level archives")},
      {QStringLiteral("content_package_key"), QString::fromLatin1(content_defaults::kPackageKeyText),
       QStringLiteral("key text of the level content packages")},
      {QStringLiteral("app_key"), QStringLiteral("Tq8vLm2xWc9RaZ3kPe7nHs4uYb6dJf5g"),
       QStringLiteral("key the learning server expects from this app with every login")},
      {QStringLiteral("file_key"), QString::fromLatin1(cipher_defaults::kFileKeyText),
       QStringLiteral("key text of the cipher of the per-user files and the levels' question files")},
      {QStringLiteral("file_salt"), QString::fromLatin1(cipher_defaults::kFileSaltHex),
       QStringLiteral("salt of that cipher, as hexadecimal")},
      {QStringLiteral("credential_key"), QString::fromLatin1(cipher_defaults::kCredentialKey),
       QStringLiteral("16-character key of the cipher of names and passwords sent to the server")},
      {QStringLiteral("credential_iv"), QString::fromLatin1(cipher_defaults::kCredentialIv),
       QStringLiteral("16-character IV of that cipher")},
      {QStringLiteral("download_page"), QStringLiteral("https://keelmark.app/download"),
       QStringLiteral("short link to the app's download page, offered by the update prompts")},
      {QStringLiteral("firm_site"), QStringLiteral("https://keelmark.app/caldmoor"),
       QStringLiteral("web site of the client firm, opened by its link; empty hides the link")},
      {QStringLiteral("firm_offshore_site"), QStringLiteral("https://keelmark.app/caldmoor-offshore"),
       QStringLiteral(
           "the client firm's offshore web site, whose /privacy-policy its privacy link opens; empty "
           "hides the link")},
      {QStringLiteral("maker_site"), QStringLiteral("https://keelmark.app/norhelm"),
       QStringLiteral("web site of the game's maker, opened by its link, with its /privacypolicy and "
                      "/termsandconditions; empty hides the three links")},
      {QStringLiteral("support_mailbox"), QStringLiteral("support@keelmark.app"),
       QStringLiteral("mailbox of the maker's support, to which the support link starts a mail; empty hides "
                      "the link")},
      {QStringLiteral("companion_video_app"), QStringLiteral("app.keelmark.reelhaven"),
       QStringLiteral("package identifier of the companion video app")},
      {QStringLiteral("companion_video_store"), QStringLiteral("https://keelmark.app/reelhaven"),
       QStringLiteral("store page of the companion video app, opened when it is not installed")},
      {QStringLiteral("companion_mentoring_app"), QStringLiteral("app.keelmark.guidewell"),
       QStringLiteral("package identifier of the companion mentoring app")},
      {QStringLiteral("companion_mentoring_store"), QStringLiteral("https://keelmark.app/guidewell"),
       QStringLiteral("store page of the companion mentoring app, opened when it is not installed")},
      DesktopAppLauncher::Setting(),
      DesktopGallery::Setting(),
      DesktopShare::Setting(),
  };
  // The reference is non-const so that std::move can take the texts over; a const one would
  // quietly copy them.
  for (Settings::Entry& entry : GoogleEndpoints::Entries()) entries.push_back(std::move(entry));
  return entries;
}

}  // namespace km
