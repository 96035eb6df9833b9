#include <gtest/gtest.h>

#include <random>
#include <set>

#include "online_fixture.h"
#include "server/faults.h"

namespace km {
namespace {

const char* const kQuiz = "/tesswebservice/games/v2/qdr_quizcomplete.php";

struct Player {
  std::string name, password, id;
};

// A seeded mix of level starts, ends, abandons, slow, refused and failed uploads, failed writes,
// sign-outs and restarts. Afterwards the server has accepted every finished attempt exactly once,
// under its own player, or the attempt is still queued on the device; an abandoned one at most once.
TEST_F(Online, ARandomMixAcceptsEveryAttemptOnceOrKeepsIt) {
  std::vector<Player> players = {{"cadet", "keelmark", ""}, {"mholt", "caldmoor", ""}};
  std::map<AttemptKey, size_t> owner;  // attempt to the player who played it
  std::set<AttemptKey> finished;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    auto roll = [&](int n) { return int(random() % unsigned(n)); };
    auto who = size_t(roll(2));
    auto signIn = [&](size_t player) {
      who = player;
      bool asked = false;
      auto connection =
          QObject::connect(game().upload(), &AttemptUpload::confirmSyncShown, [&] { asked = true; });
      SignIn(players[who].name, players[who].password);
      players[who].id = game().session.userId.toStdString();
      Run([&] { return asked; }, 200);
      QObject::disconnect(connection);
      if (asked && roll(3) != 0) game().upload()->SyncProfileDtata();
    };
    signIn(who);
    std::optional<AttemptKey> playing;
    auto start = [&] {
      const int volume = 1 + roll(2), level = 1 + roll(5);
      Start(volume, level);
      playing = AttemptKey{volume, level, game().progress.View(volume)->attempts[level - 1], double(clock)};
      owner[*playing] = who;
    };
    auto end = [&](bool cleared) {
      finished.insert(*playing);
      End(cleared, cleared ? 30 + roll(20) : roll(20));
      playing.reset();
    };
    for (int step = 0; step < 40; ++step) {
      switch (roll(12)) {
        case 0:
        case 1:  // a level starts; one already running is abandoned
          start();
          break;
        case 2:
        case 3:
          if (playing) end(roll(2));
          break;
        case 4:  // the server turns slow, fails, answers nonsense or is well again
          switch (roll(4)) {
            case 0:
              server->faults().Set(kQuiz, {.hold = true});
              break;
            case 1:
              server->faults().Set(kQuiz, {.status = 500});
              break;
            case 2:
              server->faults().Set(kQuiz, {.nonsense = true});
              break;
            default:
              server->faults().ClearAll();
              server->faults().Release();
          }
          break;
        case 5:  // held answers come
          server->faults().Release();
          Run([] { return false; }, roll(30));
          break;
        case 6:  // the next write fails
          p->disk.writes = 0;
          p->disk.failAt = 1 + roll(2);
          break;
        case 7:  // a sign-out, inside a level or on the home screen, and someone signs in
          if (playing) {
            game().upload()->iSsignoufromlevel = true;
            game().level.IsOnGAmeQuit = true;
            end(false);
          }
          game().record().Makefileofplayerprefs();
          signIn(size_t(roll(2)));
          break;
        case 8: {  // the app is killed between two frames, not while a request is on the way
          server->faults().ClearAll();
          server->faults().Release();
          ASSERT_TRUE(Settle());
          const size_t was = who;
          Restart();
          playing.reset();
          if (store().GetString("IsLogIn") != "true") signIn(was);
          break;
        }
        case 9:  // every sign-in runs out on the server
          if (roll(4) == 0) now += std::int64_t{31} * 86400;
          break;
        default:
          Run([] { return false; }, roll(20));
      }
    }
    p->disk.failAt = 0;
    server->faults().ClearAll();
    server->faults().Release();
    ASSERT_TRUE(Settle());

    const auto accepted = recorder->Accepted();
    std::map<AttemptKey, int> queued, kept;
    const QString signedIn = game().session.userName;
    for (const Player& player : players) {
      game().session.userName = QString::fromStdString(player.name);
      for (auto [key, n] : Queued()) queued[key] += n;
      if (!player.id.empty())
        for (auto [key, n] : OnServer(player.id)) kept[key] += n;
    }
    game().session.userName = signedIn;
    for (const auto& [key, player] : owner) {
      const int count = (accepted.count(key) ? accepted.at(key) : 0) + queued[key];
      const auto [v, l, n, t] = key;
      const std::string what = "attempt " + std::to_string(v) + "/" + std::to_string(l) + "/" +
                               std::to_string(n) + " at " + std::to_string(t) + " of " +
                               players[player].name + ", accepted " +
                               std::to_string(accepted.count(key) ? accepted.at(key) : 0) + ", queued " +
                               std::to_string(queued[key]);
      if (finished.count(key))
        EXPECT_EQ(count, 1) << what;
      else
        EXPECT_LE(count, 1) << what;
      EXPECT_EQ(accepted.count(key) != 0, kept.count(key) != 0) << what << " on the server";
      if (kept.count(key)) {
        const auto stored = OnServer(players[player].id);
        EXPECT_TRUE(stored.count(key)) << what << " under its own player";
      }
    }
  }
}

}  // namespace
}  // namespace km
