// What someone who picks up the tablet can read: after a sign-in, a password change, a code typed in
// and an upload, no password, sign-in token, one-time code or app key is in the log or in any file of
// the game's data folder.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <mutex>

#include "accounts/country_codes.h"
#include "accounts/user_management_controller.h"
#include "journeys/level_one.h"
#include "state/game_data.h"
#include "support/game.h"
#include "support/practice_journey.h"

namespace km::testing {
namespace {

// Guards gLog, since Qt may call a message handler from whichever thread logs.
std::mutex gMutex;
QByteArray gLog;
QtMessageHandler gPrevious = nullptr;
// Adds the text to gLog and hands it on to the handler that was installed before. The inner block
// ends first, so the previous handler does not run with gMutex held.
void Keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  {
    std::lock_guard lock(gMutex);
    gLog += text.toUtf8() + '\n';
  }
  if (gPrevious) gPrevious(type, context, text);
}

class Secrets : public PracticeJourney {
 protected:
  void SetUp() override {
    PracticeJourney::SetUp();
    // Installed after the base set-up, so what that logs is not collected.
    gPrevious = qInstallMessageHandler(Keep);
  }
  // A null gPrevious is fine here: qInstallMessageHandler takes it as the default handler.
  void TearDown() override { qInstallMessageHandler(gPrevious); }

  // Finds the code sent to an address by reading the outbox file line by line: "code 4821 for
  // profile to +4798450123" gives 4821 for +4798450123. A later line for the same address wins, so
  // a code sent again replaces the first. The result is empty when the file cannot be opened or no
  // line matches.
  QString CodeFor(const QString& to) const {
    QFile outbox(server_->OutboxPath());
    if (!outbox.open(QIODevice::ReadOnly)) return {};
    QString code;
    const QRegularExpression line(QStringLiteral(R"(^code (\S+) for .* to (.*)$)"));
    for (const QString& l : QString::fromUtf8(outbox.readAll()).split(QLatin1Char('\n'))) {
      const auto m = line.match(l);
      if (m.hasMatch() && m.captured(2) == to) code = m.captured(1);
    }
    return code;
  }
  // Ctrl+A selects what the field already holds, so the typed text replaces it instead of being
  // added to it.
  static void Fill(Game& game, const QString& field, const QString& text) {
    ASSERT_TRUE(game.Tap(field)) << field.toStdString();
    game.Key(Qt::Key_A, Qt::ControlModifier);
    game.Type(text);
  }
  // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
  // the test too.
  static void Setting(Game& game, const char* name) {
    ASSERT_TRUE(game.Tap("headerSettings"));
    ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows(name); }));
    ASSERT_TRUE(game.Tap(name));
  }
};

TEST_F(Secrets, NoPasswordTokenOrCodeIsReadableInTheLogOrTheDataFolder) {
  Game game(Setup());
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
  // A reference, so that session.token read after the second sign-in is the new token; the list
  // below keeps a copy of the first.
  const Session& session = GameData::Instance()->session;
  // Not "keelmark": that password is also the game's name, which is everywhere.
  std::vector<QString> secrets = {QStringLiteral("Tidewater47"), session.token,
                                  game.app().settings().Text(QStringLiteral("app_key"))};

  // A new password, and a sign-in with it.
  ASSERT_NO_FATAL_FAILURE(Setting(game, "settingChangePassword"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("changeSave"); }));
  game.Type("keelmark");
  game.Key(Qt::Key_Tab);
  game.Type("Tidewater47");
  game.Key(Qt::Key_Tab);
  game.Type("Tidewater47");
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmChangeClose"); }, 30));
  ASSERT_TRUE(game.Tap("confirmChangeClose"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return !game.Shows("confirmChange"); }));
  ASSERT_TRUE(game.Tap("homeSignOut"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("signOutYes"); }));
  ASSERT_TRUE(game.Tap("signOutYes"));
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game, "cadet", "Tidewater47"));
  secrets.push_back(session.token);

  // A level's attempt, uploaded at its end.
  ASSERT_NO_FATAL_FAILURE(StartLevelOne(game));
  ASSERT_NO_FATAL_FAILURE(PlayLevel(game, false));
  AttemptQueue& queue = GameData::Instance()->queue();
  // The queue running empty is the sign that the attempt has been uploaded.
  ASSERT_TRUE(game.AdvanceUntil([&] { return queue.Records(queue.CurrentPath()).empty(); }, 30));
  ASSERT_TRUE(game.Tap("failHome"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("homeSignOut"); }, 60));

  // A new number, proven by the code sent to it.
  ASSERT_NO_FATAL_FAILURE(Setting(game, "settingEditProfile"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("editSave") && !game.Shows("settingPanel"); }));
  ASSERT_NO_FATAL_FAILURE(Fill(game, "editPhone", "98450123"));
  // The dial code in the label and the typed digits together must equal the address in the outbox,
  // or CodeFor finds nothing.
  const QString address = game.app().accounts()->countries()->editCodeLabelText->text() + "98450123";
  ASSERT_TRUE(game.Tap("editPhoneVerify"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("contactCodeVerify"); }, 30));
  const QString code = CodeFor(address);
  ASSERT_FALSE(code.isEmpty());
  ASSERT_NO_FATAL_FAILURE(Fill(game, "contactCodeField", code));
  game.Key(Qt::Key_Return);
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("profileUpdated"); }, 30));
  secrets.push_back(code);
  game.Advance(2);  // the store is written within a second

  QByteArray log;
  {
    // Copied under the lock, so that threads still logging do not change the text during the
    // search.
    std::lock_guard lock(gMutex);
    log = gLog;
  }
  // An empty log would pass the search below without proving anything.
  ASSERT_FALSE(log.isEmpty());
  for (const QString& secret : secrets) {
    // An empty secret would be found in every text, and a very short one could turn up by chance.
    ASSERT_GE(secret.size(), 4);
    const QByteArray bytes = secret.toUtf8();
    EXPECT_FALSE(log.contains(bytes)) << "the log holds " << secret.toStdString();
    QDirIterator it(game.dataDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile file(path);
      // A file that cannot be read fails the test; skipping it would leave its content unchecked.
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
      const QByteArray content = file.readAll();
      // The path is cut to the part below the data folder, so the folder's own location does not
      // count as a find.
      const QString name = path.mid(game.dataDir().size());
      EXPECT_FALSE(content.contains(bytes) || name.contains(secret))
          << name.toStdString() << " holds " << secret.toStdString();
    }
  }
}

}  // namespace
}  // namespace km::testing
