// A careless crew at the tablet: taps anywhere and on whatever is there, types, turns the device,
// presses back and loses the network, for a long stretch of game time. The game must not crash, warn,
// strand the player on a screen with no way out, nor lose or double an attempt.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <tuple>

#include "platform/engine.h"
#include "state/game_data.h"
#include "support/game.h"
#include "support/practice_journey.h"

namespace km::testing {
namespace {

const char* const kQuiz = "/tesswebservice/games/v2/qdr_quizcomplete.php";

// volume, level, attempt number, start: how the server tells attempts apart.
using AttemptKey = std::tuple<int, int, int, long long>;

AttemptKey KeyOf(const Json& record) {
  auto number = [&](const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_number() ? it->get<double>() : 0.0;
  };
  return {record.contains("volume") ? int(number("volume")) : 1, int(number("level")),
          int(number("attemptno")), static_cast<long long>(number("timestart"))};
}

// Controls that leave the game for another program or undo the account itself; the rest is fair game.
const std::set<QString> kOutOfBounds = {
    "deleteConfirm",         "deleteSsoConfirm", "updateNow",       "homeVideoApp",    "homeMentoringApp",
    "loginGoogle",           "loginApple",       "loginCompany",    "signUpCompany",   "webSignOn",
    "aboutFirmLink",         "aboutMakerLink",   "signUpFirmLink",  "signUpMakerLink", "aboutFirmPrivacyLink",
    "aboutMakerPrivacyLink", "aboutTermsLink",   "helpSupportLink",
};

// What moves a player on through home, the map, the levels and the course; tapped more often than the
// rest so that a stretch of play reaches them all.
const std::set<QString> kOnwards = {
    "homePlay",
    "volume1",
    "volume2",
    "volume3",
    "level1",
    "level2",
    "level3",
    "level4",
    "readyStart",
    "confirmDownloadButton",
    "goalStart",
    "courseTutorialClose",
    "defectClose",
    "rightClose",
    "wrongClose",
    "rightMissingClose",
    "wrongMissingClose",
    "timeOutClose",
    "clearHome",
    "failHome",
    "courseSkip",
    "courseSkipClose",
    "courseResultHome",
    "courseFailHome",
    "courseClearHome",
    "tutorialPageClose",
    "noInternetClose",
    "confirmSyncSend",
    "quizAttemptErrorOk",
    "skipButton",
    "skipClose",
    "submitBtn",
    "quizTimeOutClose",
    "quizPassHome",
    "quizFailHome",
    "volumeClearHome",
    "courseTimeoutClose",
    "contentNoInternetClose",
    "contentErrorClose",
};

// Where the addresses that the game hands to the desktop go instead.
class OpenedAddresses : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;
 public Q_SLOTS:
  void Open(const QUrl& url) { urls.append(url); }
};

class Abuse : public PracticeJourney {
 protected:
  Abuse() { contentDir_ = QStringLiteral(KEELMARK_CONTENT_DIR); }

  /// Nothing outside the game may be started: no browser, mail composer or file manager. A stray tap
  /// on a web or mail link hands its address to a handler that keeps it.
  void SetUp() override {
    oldPath_ = qgetenv("PATH");
    qputenv("PATH", noPrograms_.path().toUtf8());
    for (const char* scheme : {"http", "https", "mailto"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opened_, "Open");
    PracticeJourney::SetUp();
  }
  void TearDown() override {
    for (const char* scheme : {"http", "https", "mailto"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    qputenv("PATH", oldPath_);
  }

  /// Every attempt the server keeps for the player, with its outcome.
  std::map<AttemptKey, std::string> OnServer(const std::string& user) {
    std::map<AttemptKey, std::string> rows;
    sqlite3* db = nullptr;
    const QString path = serverDir_.path() + "/keelmark-server.sqlite";
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "the server's database does not open";
      sqlite3_close(db);
      return rows;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT a.volume, a.level, a.attemptno, a.timestart, a.quizstatus FROM attempts a "
                       "JOIN users u ON u.id = a.user_id WHERE u.username = ?",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, user.c_str(), -1, SQLITE_TRANSIENT);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
      AttemptKey key{sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1),
                     sqlite3_column_int(statement, 2),
                     static_cast<long long>(sqlite3_column_double(statement, 3))};
      const auto* status = reinterpret_cast<const char*>(sqlite3_column_text(statement, 4));
      EXPECT_TRUE(rows.emplace(key, status ? status : "").second) << "an attempt is on the server twice";
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
  }

  QTemporaryDir noPrograms_;
  QByteArray oldPath_;
  OpenedAddresses opened_;
};

// A form field: a text input, or one of the form's fields that holds one.
bool IsField(QQuickItem* item) {
  return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit") ||
         item->property("input").value<QQuickItem*>() != nullptr;
}

// The named items a finger could use now: shown, enabled, and what takes a tap at their middle is the
// item, a part of it or what holds it.
class Reachable {
 public:
  explicit Reachable(QQuickWindow& window) : window_(window) { Collect(window.contentItem()); }
  const std::vector<QQuickItem*>& controls() const { return controls_; }
  /// The named items that are there but out of reach, and what is over them.
  const std::string& covered() const { return covered_; }

 private:
  static bool TakesInput(QQuickItem* item) {
    return item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents();
  }
  QQuickItem* TopmostAt(QQuickItem* item, QPointF point) const {
    if (!item->isVisible() || item->opacity() <= 0) return nullptr;
    auto children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (QQuickItem* hit = TopmostAt(*it, point)) return hit;
    return item->contains(item->mapFromScene(point)) && TakesInput(item) ? item : nullptr;
  }
  void Collect(QQuickItem* item) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    if (!item->objectName().isEmpty() && item->isEnabled() && item->width() > 0 && item->height() > 0 &&
        !kOutOfBounds.count(item->objectName())) {
      const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
      const QRectF screen(0, 0, window_.width() - 1, window_.height() - 1);
      QQuickItem* top = TopmostAt(window_.contentItem(), centre);
      if (screen.contains(centre) && top &&
          (top == item || item->isAncestorOf(top) || top->isAncestorOf(item)))
        controls_.push_back(item);
    }
    for (QQuickItem* child : item->childItems()) Collect(child);
  }

  QQuickWindow& window_;
  std::vector<QQuickItem*> controls_;
  std::string covered_;
};

TEST_F(Abuse, ACarelessCrewNeverStrandsTheGameNorLosesAnAttempt) {
  const char* given = std::getenv("KEELMARK_ABUSE_SEED");
  const unsigned seed = given ? unsigned(std::strtoul(given, nullptr, 10)) : 20261229u;
  SCOPED_TRACE("KEELMARK_ABUSE_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  auto pick = [&](auto size) {
    return std::uniform_int_distribution<std::size_t>(0, std::size_t(size) - 1)(random);
  };

  QTemporaryDir gallery;
  GameSetup setup = Setup();
  setup.settings.emplace_back("gallery_folder", gallery.path());
  setup.settings.emplace_back("mail_composer", noPrograms_.filePath("mail"));
  Game game(setup);
  ASSERT_NO_FATAL_FAILURE(SignInToHome(game));
  GameData& gd = *GameData::Instance();
  const QString current = gd.queue().CurrentPath(), older = gd.queue().OlderPath();
  const auto before = OnServer("cadet");

  // What the game played: every attempt it queued, with the outcome of its last record.
  std::map<AttemptKey, std::string> played;
  auto look = [&] {
    for (const QString& path : {older, current})
      for (const Json& record : gd.queue().Records(path))
        played[KeyOf(record)] = record.value("quizstatus", std::string());
  };
  auto upload = gd.queue().onQueued;
  gd.queue().onQueued = [&, upload] {
    look();
    upload();
  };

  auto tap = [&](QQuickItem* item) { game.TapAt(item->mapToScene({item->width() / 2, item->height() / 2})); };
  auto signIn = [&](QQuickItem* field) {
    tap(field);
    game.Key(Qt::Key_A, Qt::ControlModifier);
    game.Type("cadet");
    game.Key(Qt::Key_Tab);
    game.Key(Qt::Key_A, Qt::ControlModifier);
    game.Type("keelmark");
    game.Key(Qt::Key_Return);
    game.Advance(2);
  };
  auto named = [](const std::vector<QQuickItem*>& controls, const char* name) -> QQuickItem* {
    for (QQuickItem* item : controls)
      if (item->objectName() == QLatin1String(name)) return item;
    return nullptr;
  };
  const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 @.-_'\"<>&é");
  auto text = [&] {
    QString out;
    for (std::size_t n = 1 + pick(12); n > 0; --n) out += letters[qsizetype(pick(letters.size()))];
    return out;
  };

  auto anywhere = [&] {
    const QSizeF window = game.app().window()->size();
    return QPointF(std::uniform_int_distribution<int>(0, int(window.width()) - 1)(random),
                   std::uniform_int_distribution<int>(0, int(window.height()) - 1)(random));
  };
  // What the crew did, for the report of a failure.
  std::vector<std::string> done;
  std::string digest;
  auto did = [&](const std::string& what) {
    done.push_back(what);
    digest += what + '\n';
  };
  auto name = [](QQuickItem* item) { return item->objectName().toStdString(); };
  std::set<QString> scenes;

  double stranded = 0;  // game time spent with nothing to use
  const int steps = 1500;
  for (int step = 0; step < steps && !HasFatalFailure(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    look();
    scenes.insert(game.app().engine()->SceneName());
    Reachable reachable(*game.app().window());
    const auto& controls = reachable.controls();
    // What covers the whole window (a background, the loading bar) is no way out.
    const QSizeF window = game.app().window()->size();
    const bool wayOut = std::any_of(controls.begin(), controls.end(), [&](QQuickItem* item) {
      const QRectF box = item->mapRectToScene(item->boundingRect());
      return box.width() < window.width() * 0.95 || box.height() < window.height() * 0.95;
    });
    if (!wayOut) {
      // A screen may wait on a load for a while; it must then offer something, or the back key must.
      stranded += 1;
      if (stranded > 180) {
        game.Screenshot(QStringLiteral("abuse-stranded-%1").arg(seed));
        ADD_FAILURE() << "no way out of the screen for " << stranded << " s, scene "
                      << game.app().engine()->SceneName().toStdString()
                      << "; out of reach:" << reachable.covered();
        break;
      }
      if (int(stranded) % 20 == 0) {
        game.Back();
      } else if (!controls.empty() && chance(0.3)) {
        tap(controls.front());
      }
      game.Advance(1);
      continue;
    }
    stranded = 0;
    if (QQuickItem* field = named(controls, "loginUserName"); field && chance(0.3)) {
      did("sign in");
      signIn(field);
      continue;
    }
    std::vector<QQuickItem*> onwards;
    for (QQuickItem* item : controls)
      if (kOnwards.count(item->objectName())) onwards.push_back(item);
    const double roll = std::uniform_real_distribution<double>(0, 1)(random);
    if (roll < 0.45 && !onwards.empty()) {
      QQuickItem* item = onwards[pick(onwards.size())];
      did("tap " + name(item));
      tap(item);
    } else if (roll < 0.6) {
      QQuickItem* item = controls[pick(controls.size())];
      did("tap " + name(item));
      const bool field = IsField(item);  // the tap may take the item away
      tap(item);
      if (field) {
        const QString typed = text();
        did("type " + typed.toStdString());
        game.Type(typed);
        if (chance(0.3)) game.Key(chance(0.5) ? Qt::Key_Tab : Qt::Key_Return);
      }
    } else if (roll < 0.75) {
      const QPointF at = anywhere();
      did("tap at " + std::to_string(int(at.x())) + "," + std::to_string(int(at.y())));
      game.TapAt(at);
    } else if (roll < 0.8) {
      did("drag");
      game.Drag(anywhere(), anywhere(), 6);
    } else if (roll < 0.84) {
      did("turn");
      game.Turn(chance(0.5));
    } else if (roll < 0.87) {
      did("back");
      game.Back();
    } else if (roll < 0.9) {
      did(game.app().device()->flightMode() ? "flight mode off" : "flight mode on");
      game.SetFlightMode(!game.app().device()->flightMode());
    } else if (roll < 0.92) {
      // The server takes the attempts but the answer is lost, or it fails outright.
      if (chance(0.5)) {
        const bool drop = chance(0.5);
        did(drop ? "uploads answered with a dropped connection" : "uploads answered 502");
        server_->faults().Set(
            kQuiz, drop ? server::Fault{.spoil = server::Spoil::kDropped} : server::Fault{.status = 502});
      } else {
        did("uploads answered well");
        server_->faults().Clear(kQuiz);
      }
    } else {
      const double wait = std::uniform_real_distribution<double>(0.2, 6)(random);
      did("wait " + std::to_string(wait));
      game.Advance(wait);
    }
    game.Advance(0.2);
    // Answers come from the server's own thread: they are let in before the next look, without the
    // game's clock moving, so that what the crew sees next depends on the seed alone.
    for (int i = 0; i < 10; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      QCoreApplication::processEvents();
      game.app().frames().Frame(0);
    }
  }
  auto report = [&] {
    std::string last;
    for (std::size_t i = done.size() > 40 ? done.size() - 40 : 0; i < done.size(); ++i)
      last += "\n  " + done[i];
    return "seed " + std::to_string(seed) + ", the last of " + std::to_string(done.size()) +
           " actions:" + last;
  };
  ASSERT_FALSE(HasFailure()) << report();

  // The network comes back and the player signs in again, which offers to send what is left.
  game.SetFlightMode(false);
  server_->faults().ClearAll();
  auto reach = [&](const char* wanted) { return named(Reachable(*game.app().window()).controls(), wanted); };
  for (int tries = 0; tries < 120 && !reach("homeSignOut"); ++tries) {
    look();
    const Reachable now(*game.app().window());
    if (QQuickItem* field = named(now.controls(), "loginUserName")) {
      signIn(field);
    } else {
      // Account pages take no back key; their own buttons lead out. What an open panel offers comes
      // before the header's way back, which a panel of the scene leaves uncovered.
      QQuickItem* closer = nullptr;
      for (const char* end : {"Yes", "Close", "Cancel", "Later", "Ok", "Home", "No", "Back"})
        for (QQuickItem* item : now.controls())
          if (!closer && item->objectName().endsWith(QLatin1String(end)) &&
              item->objectName() != QLatin1String("signOutYes"))
            closer = item;
      // As a player would: what closes, else the back key, else a tap beside what is open.
      if (closer)
        tap(closer);
      else if (tries % 3 == 0)
        game.Back();
      else if (tries % 3 == 1 && !now.controls().empty())
        tap(now.controls()[pick(now.controls().size())]);
      else
        game.TapAt(anywhere());
    }
    game.Advance(3);
  }
  if (!reach("homeSignOut")) game.Screenshot(QStringLiteral("abuse-unreached-%1").arg(seed));
  ASSERT_TRUE(reach("homeSignOut")) << "the home page is out of reach; " << report();
  look();
  ASSERT_TRUE(game.Tap("homeSignOut"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("signOutYes"); }));
  ASSERT_TRUE(game.Tap("signOutYes"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("loginUserName"); }, 60));
  game.Advance(1);
  signIn(game.Find("loginUserName"));
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.Shows("confirmSyncSend") || game.Shows("homePlay"); }, 60));
  game.Advance(2);
  // An upload still on its way when the faults were cleared may answer with its notice over the offer
  // to send; the player closes it first, as anyone would.
  if (game.Shows("quizAttemptErrorOk")) {
    ASSERT_TRUE(game.Tap("quizAttemptErrorOk"));
    game.Advance(1);
  }
  if (game.Shows("confirmSyncSend")) {
    ASSERT_TRUE(game.Tap("confirmSyncSend"));
  }
  ASSERT_TRUE(game.AdvanceUntil(
      [&] { return gd.queue().Records(current).empty() && gd.queue().Records(older).empty(); }, 120))
      << gd.queue().Records(current).size() << " attempts left in the queue";

  // Every attempt played is on the server once, as it ended; nothing else is.
  std::map<AttemptKey, std::string> added;
  for (const auto& [key, status] : OnServer("cadet"))
    if (!before.count(key)) added.emplace(key, status);
  EXPECT_GT(played.size(), 2u) << "the crew hardly played";
  EXPECT_EQ(added, played) << report();
  std::string visited;
  for (const QString& scene : scenes) visited += " " + scene.toStdString();
  std::cout << "seed " << seed << ": " << played.size() << " attempts played in " << done.size()
            << " actions, scenes" << visited << "; actions' digest " << std::hash<std::string>{}(digest)
            << "\n";
}

}  // namespace
}  // namespace km::testing

#include "abuse_test.moc"
