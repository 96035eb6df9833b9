#include <gtest/gtest.h>
#include <httplib.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTemporaryDir>

#include "accounts/account_popups.h"
#include "accounts/user_management_controller.h"
#include "platform/device_info.h"
#include "platform/store.h"
#include "state/ciphers.h"
#include "state/credential_cipher.h"
#include "support/login_body.h"
#include "support/practice_journey.h"

namespace km::testing {
namespace {

class OtherSignIns : public PracticeJourney {
 protected:
  /// The web view of the sign-on page, once it is there.
  static QQuickItem* WebView(Game& game) {
    QQuickItem* loader = game.Find("webSignOnView");
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
  }

  /// Signs in on the server as a companion app on this device would, and returns its token.
  std::string CompanionToken(const QString& dataDir, const std::string& user, const std::string& password) {
    const EncryptionDecryption cipher{std::string(cipher_defaults::kCredentialKey),
                                      std::string(cipher_defaults::kCredentialIv)};
    const std::string device = device_info::DeviceId(dataDir).toStdString();
    httplib::Client client("127.0.0.1", server_->Port());
    auto answer =
        client.Post("/v1/vrls-login", DumpJson(km::test::ManualLoginBody(cipher, user, password, device)),
                    "application/json");
    if (!answer || answer->status != 200) return {};
    return JsonText(ParseJson(answer->body).value_or(Json()), "token");
  }

  static KeyValueStore& Store() { return UserManagementController::Instance()->store(); }
};

TEST_F(OtherSignIns, SignsInThroughTheServersSignOnPageInTheWebView) {
  Game game(Setup());
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginCompany"); }));
  ASSERT_TRUE(game.Tap("loginCompany"));
  // The page loads in real time in the web engine's own process; the game's clock runs far faster,
  // so the waits are long in game time to leave a loaded machine time enough.
  ASSERT_TRUE(game.AdvanceUntil(
      [&] {
        QQuickItem* view = WebView(game);
        return view && !view->property("loading").toBool() && view->property("loadProgress").toInt() == 100;
      },
      30000));
  game.Screenshot("web-sign-on");
  QQuickItem* view = WebView(game);
  ASSERT_TRUE(
      QMetaObject::invokeMethod(view, "runJavaScript",
                                Q_ARG(QString,
                                      "document.querySelector('input[name=username]').value = 'cadet';"
                                      "document.querySelector('input[name=password]').value = 'keelmark';"
                                      "document.querySelector('form').submit();")));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 30000));
  EXPECT_TRUE(game.AdvanceUntil([&] { return !game.Shows("webSignOn"); }));
  EXPECT_EQ(WebView(game), nullptr) << "the web view goes with its page";
  EXPECT_EQ(Store().GetString("username"), "cadet");
  EXPECT_EQ(Store().GetString("sso_system"), "microsoft");
  EXPECT_TRUE(Store().GetString("authenticationStatus").startsWith("success"));
}

TEST_F(OtherSignIns, ACompanionHandsItsSignInOverAndIsOpenedWithThePlayers) {
  QTemporaryDir data;
  {
    Game game(Setup(data.path()));
    SignInToHome(game, "cadet", "keelmark");
    // The companion apps are the client firm's: a player outside it does not see them.
    EXPECT_TRUE(game.Shows("homePlay"));
    EXPECT_FALSE(game.Shows("homeVideoApp"));
    EXPECT_FALSE(game.Shows("homeMentoringApp"));
  }
  const std::string token = CompanionToken(data.path(), "mholt", "caldmoor");
  ASSERT_FALSE(token.empty());
  qputenv("KEELMARK_EXTRA_ARG1", QByteArray(R"({"username":"mholt","token":")") + token.c_str() +
                                     R"(","sso":"False","sso_system":"manual","password":"caldmoor"})");

  // A companion of its own that writes down what it was handed.
  QTemporaryDir companionDir;
  const QString program = companionDir.filePath("videos.sh");
  const QString handed = companionDir.filePath("arg1");
  {
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s' \"$KEELMARK_EXTRA_ARG1\" > '" + handed.toUtf8() + ".part' && mv '" +
                 handed.toUtf8() + ".part' '" + handed.toUtf8() + "'\n");
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }
  GameSetup setup = Setup(data.path());
  setup.settings.emplace_back("companion_programs",
                              QStringLiteral(R"({"app.keelmark.reelhaven": "%1"})").arg(program));
  Game game(setup);
  EXPECT_TRUE(qgetenv("KEELMARK_EXTRA_ARG1").isEmpty());
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homePlay"); }, 600));
  if (game.Shows("tutorialPage")) {
    ASSERT_TRUE(game.Tap("tutorialPageClose"));
  }
  EXPECT_EQ(Store().GetString("username"), "mholt");
  EXPECT_EQ(Store().GetString("password"), "caldmoor");

  // Her profile has no rank yet: she gives one.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("noRankSave"); }, 30));
  game.app().accounts()->popups()->RankChoice->SetIndex(1);
  ASSERT_TRUE(game.Tap("noRankSave"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("noRank") && game.Shows("profileUpdatedOk"); }, 30));
  ASSERT_TRUE(game.Tap("profileUpdatedOk"));
  game.Advance(1);
  // The companion apps are the client firm's, and a member of it was handed over.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homeVideoApp"); }));
  game.Screenshot("home-with-companions");
  ASSERT_TRUE(game.Tap("homeVideoApp"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return QFile::exists(handed); }, 600));
  QFile file(handed);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QJsonObject arg1 = QJsonDocument::fromJson(file.readAll()).object();
  EXPECT_EQ(arg1.keys(), (QStringList{"password", "sso", "sso_system", "token", "username"}));
  EXPECT_EQ(arg1.value("username").toString(), "mholt");
  EXPECT_EQ(arg1.value("token").toString(), Store().GetString("token"));
  EXPECT_EQ(arg1.value("sso").toString(), "False");
  EXPECT_EQ(arg1.value("sso_system").toString(), "manual");
  EXPECT_EQ(arg1.value("password").toString(), "caldmoor");
}

}  // namespace
}  // namespace km::testing
