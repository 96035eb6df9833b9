/*
 * Signs in to a loopback server, sends a profile picture through the avatar panel and checks what
 * the game keeps from each kind of answer. One signed-in game runs through a table of answers: the
 * test sets the answer, picks a file, cancels the crop, sends, then compares the session's address
 * with the stored one. The server's handlers and the test share the answer and the last form
 * received, guarded by a mutex. A separate test checks the preview's arithmetic alone.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <mutex>

#include "home/home_fixture.h"
#include "home/player_panels.h"
#include "home/shell.h"
#include "platform/desktop/desktop_cropper.h"
#include "platform/desktop/desktop_gallery.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace km::testing {
namespace {

/// A learning server whose avatar answer the test sets; it keeps the last upload's form.
struct AvatarServer {
  // Guards the fields below, which the upload handler and the test both touch.
  std::mutex mutex;
  int status = 200;
  std::string answer;
  std::string fileName, contentType, userId, picture;
  // Declared last so that the fields its handlers use are built before it and destroyed after it.
  km::test::LoopbackServer http{[this](httplib::Server& s) {
    s.Post("/v1/vrls-login", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"token":"t","tokenExpiryDate":"31-12-2099","ifOldScorecardExist":"false",
        "userDetail":{"username":"cadet","id":"7","profile":{"rank":"Bosun","organization":"Others"}},
        "volume_config":{"cantakesc":"false","1":{"volumeName":"Deck","levels":[{},{},{}]}}})",
                      "application/json");
    });
    s.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "text/plain"); });
    s.Post("//tesswebservice/qdr_uploadavatarpic.php",
           [this](const httplib::Request& req, httplib::Response& res) {
             std::lock_guard lock(mutex);
             const auto avatar = req.get_file_value("avatar");
             fileName = avatar.filename;
             contentType = avatar.content_type;
             picture = avatar.content;
             userId = req.get_file_value("userid").content;
             res.status = status;
             res.set_content(answer, "text/html");
           });
  }};
};

PlayerPanels& Player() { return *Accounts().shell().player; }

// The longer side becomes 400 and the other follows: 300x600 scales by 2/3 to 200x400, and 50x50
// is enlarged eightfold.
TEST(AvatarPreview, FitsTheBoxWithThePicturesProportions) {
  EXPECT_EQ(Profileupload::PreviewSize({800, 400}), QSizeF(400, 200));
  EXPECT_EQ(Profileupload::PreviewSize({300, 600}), QSizeF(200, 400));
  EXPECT_EQ(Profileupload::PreviewSize({50, 50}), QSizeF(400, 400));
}

TEST(AvatarUpload, OnlyAnAnswerWithTheNewAddressCountsAndAnyOtherKeepsTheStoredOne) {
  QTemporaryDir pictures;
  QImage wide(600, 300, QImage::Format_RGB32);
  wide.fill(Qt::darkCyan);
  const QString file = pictures.filePath("deck.png");
  ASSERT_TRUE(wide.save(file));
  AvatarServer server;
  GameSetup setup = OnServer(server.http.Url("/"));
  setup.settings.emplace_back("gallery_folder", pictures.path());
  Game game(setup);
  ASSERT_NO_FATAL_FAILURE(SignInByForm(game));
  Profileupload& avatar = *Player().avatar;
  GameData& gd = *GameData::Instance();

  struct Case {
    int status;
    std::string answer;
    const char* stored;  // empty: the upload failed and the address before it stays
  };
  // The failures each lack a usable address in their own way, two of them despite containing the
  // word avatarURL. In the last answer JSON decoding still leaves a backslash before each slash,
  // and the stored address must have none.
  const Case cases[] = {
      {200, R"({"status":"success"})", ""},
      {200, "<html><body>Sign in to the ship's network: leaderboard avatarURL</body></html>", ""},
      {200, R"(["avatarURL"])", ""},
      {500, R"({"avatarURL":"http://pictures/err.jpg"})", ""},
      {200, R"({"avatarURL":"http:\\/\\/pictures\\/new.jpg"})", "http://pictures/new.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    {
      // Released before the upload starts, because the handler takes the same mutex and could not
      // answer while it was held.
      std::lock_guard lock(server.mutex);
      server.status = c.status;
      server.answer = c.answer;
    }
    const QString before = gd.session.profileURL;
    avatar.ShowUploadImgPanel();
    avatar.PickImage(300);
    game.app().gallery()->Choose(QUrl::fromLocalFile(file));
    // Read at most 300 wide; a cancelled crop keeps the whole picture, previewed 400 wide.
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.app().cropper()->cropPanel->active(); }));
    game.app().cropper()->Cancel();
    // The 600x300 file is halved to 300x150, then previewed at 4/3 of that, 400x200.
    EXPECT_EQ(avatar.texture().size(), QSize(300, 150));
    EXPECT_EQ(avatar.PickImgSize->width(), 400);
    EXPECT_EQ(avatar.PickImgSize->height(), 200);
    ASSERT_TRUE(game.AdvanceUntil([&] { return !game.app().cropper()->cropPanel->active(); }));
    ASSERT_TRUE(game.Tap("uploadConfirmSend"));
    const bool ok = !std::string(c.stored).empty();
    // Success shows as the panel closing, failure as the error message, so each case waits for its
    // own sign.
    ASSERT_TRUE(game.AdvanceUntil(
        [&] { return ok ? !avatar.uploadImgPanel->active() : avatar.errorMsg->visible(); }, 20));
    EXPECT_FALSE(Accounts().shell().LoadingBar->active());
    EXPECT_EQ(gd.session.profileURL, ok ? QString(c.stored) : before);
    EXPECT_EQ(Accounts().store().GetString("profileurl"), gd.session.profileURL);
    EXPECT_EQ(avatar.errorMsg->visible(), !ok);
    if (!ok) avatar.OnClickUploadImgPanel();
    game.Advance(1);
  }
  std::lock_guard lock(server.mutex);
  EXPECT_EQ(server.fileName, file.toStdString());  // the picked file's whole path
  EXPECT_EQ(server.contentType, "text/plain");
  EXPECT_EQ(server.userId, "7");
  // The picked file is a PNG, so these leading bytes show that the picture was encoded anew before
  // sending.
  EXPECT_EQ(server.picture.rfind("\xFF\xD8\xFF", 0), 0u);  // a JPEG
  game.TakeWarnings();
}

}  // namespace
}  // namespace km::testing
