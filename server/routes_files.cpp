// What the content folder holds (archives, covers, avatars, question pictures) and avatar uploads.

#include <QFile>
#include <QFileInfo>

#include "platform/cipher.h"
#include "platform/files.h"
#include "platform/log.h"
#include "profile.h"
#include "service.h"

namespace km::server {

namespace {

constexpr std::string_view kContent = "/content/";
constexpr std::string_view kAvatars = "avatars/";

std::string TypeOf(std::string_view name) {
  auto ends = [&](std::string_view suffix) {
    return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
  };
  if (ends(".zip")) return "application/zip";
  if (ends(".png")) return "image/png";
  if (ends(".jpg") || ends(".jpeg")) return "image/jpeg";
  return "application/octet-stream";
}

// The game puts its version after "AssetBundles" in archive addresses (AssetBundles_2_4_1); every
// version is served from the one folder.
std::string WithoutVersion(const std::string& segment) {
  const std::string stem = "AssetBundles_";
  if (segment.rfind(stem, 0) != 0) return segment;
  for (char c : segment.substr(stem.size()))
    if (c != '_' && (c < '0' || c > '9')) return segment;
  return "AssetBundles";
}

Reply Content(Service& s, const Call& call) {
  std::string rest = call.path.substr(kContent.size());
  std::string relative;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('/', start);
    std::string segment = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (segment.empty() || segment == "." || segment == ".." || segment.find('\\') != std::string::npos ||
        segment.find('\0') != std::string::npos)
      return ErrorReply(400, "That path is not served.");
    relative += (relative.empty() ? "" : "/") + (relative.empty() ? WithoutVersion(segment) : segment);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Uploaded avatars live in the data folder, so that a content folder of the build stays as it was made.
  QString path;
  if (relative.rfind(kAvatars, 0) == 0)
    path = SafePath(s.avatarDir, QString::fromStdString(relative.substr(kAvatars.size())));
  if (!QFileInfo(path).isFile()) path = SafePath(s.contentDir, QString::fromStdString(relative), true);
  if (!QFileInfo(path).isFile()) return ErrorReply(404, "No such file.");
  auto bytes = ReadWholeFile(path);
  if (!bytes) return ErrorReply(500, "The file could not be read.");
  // A picture's type is the one its bytes show, whatever its name says.
  const bool png = bytes->startsWith("\x89PNG\r\n\x1A\n");
  return {200, bytes->toStdString(), png ? std::string("image/png") : TypeOf(relative), {}};
}

bool IsPicture(std::string_view bytes) {
  return bytes.rfind("\xFF\xD8\xFF", 0) == 0 || bytes.rfind("\x89PNG\r\n\x1A\n", 0) == 0;
}

Reply UploadAvatar(Service& s, const Call& call) {
  const httplib::Request& request = call.http;
  if (!request.is_multipart_form_data() || !request.has_file("avatar") || !request.has_file("userid"))
    return ErrorReply(400, "Send the picture as \"avatar\" and the user as \"userid\".");
  const std::string& picture = request.get_file_value("avatar").content;
  if (picture.size() > static_cast<size_t>(s.settings.Int("max_avatar_bytes")))
    return ErrorReply(413, "The picture is too large.");
  if (!IsPicture(picture)) return ErrorReply(400, "The picture is neither a JPEG nor a PNG.");
  std::int64_t id = std::atoll(request.get_file_value("userid").content.c_str());
  auto account = s.accounts.FindById(id);
  if (!account) return ErrorReply(404, "User does not exist");
  // A new name for every upload, so that no picture cached by an earlier address is shown.
  const std::string name = std::to_string(id) + "-" + cipher::RandomHex(6) + ".jpg";
  if (!WriteFileAtomic(s.avatarDir + "/" + QString::fromStdString(name), QByteArray::fromStdString(picture),
                       false))
    return ErrorReply(500, "The picture could not be stored.");
  const std::string prefix = std::string(kContent) + std::string(kAvatars);
  if (account->avatar.rfind(prefix, 0) == 0)
    QFile::remove(SafePath(s.avatarDir, QString::fromStdString(account->avatar.substr(prefix.size()))));
  account->avatar = prefix + name;
  s.accounts.Save(*account);
  return JsonReply({{"avatarURL", AvatarUrl(s, *account)}});
}

}  // namespace

void AddFileRoutes(Service& s) {
  s.RoutePrefix("GET", std::string(kContent), [&s](const Call& c) { return Content(s, c); });
  s.Route("POST", "/tesswebservice/qdr_uploadavatarpic.php",
          [&s](const Call& c) { return UploadAvatar(s, c); });
}

}  // namespace km::server
