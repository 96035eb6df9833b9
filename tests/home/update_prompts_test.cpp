/*
 * Checks when the update prompt appears, what it says and whether it asks for a sign-out, and how
 * version texts are read and compared. Each case fills a Session, hands UpdatePrompts a made-up
 * connection state and clock, and looks at the panel and the signal after one call. No game or
 * server is needed.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "home/update_prompts.h"
#include "state/session.h"

namespace km::testing {
namespace {

// One row of the table. The cancel button and the text are checked only where a prompt is shown,
// the sign-out in every case.
struct PromptCase {
  const char* what;
  const char* latest;
  bool force;
  const char* deadline;
  bool online;
  bool shown;
  bool cancel;
  const char* textStart;  // empty: no prompt
  bool signedOut;
};

TEST(UpdatePrompts, OptionalExpiredAndCompulsoryUpdates) {
  // Noon on 5 March 2024, UTC.
  QDateTime now(QDate(2024, 3, 5), QTime(12, 0), Qt::UTC);
  // The deadline day itself already counts as over: at noon on 5 March, "05/03/2024" signs the
  // player out. A compulsory update does so whatever its date and offers no cancel. An unreadable
  // version or a missing connection means no prompt, even with a deadline long past.
  const PromptCase cases[] = {
      {"optional until tomorrow", "1.1", false, "06/03/2024", true, true, true,
       "New version of Keelmark app now available. Please update your app for better experience. You can "
       "still "
       "be able to acess the older version of app till 06 March 2024.",
       false},
      {"optional until today", "1.1", false, "05/03/2024", true, true, true,
       "This version of Keelmark app went out of support on 05 March 2024.", true},
      {"compulsory", "2.0", true, "bad", true, true, false,
       "New version of Keelmark app now available. Please update your app for better experience.", true},
      {"the same version", "1.0.0", true, "01/01/2000", true, false, false, "", false},
      {"a longer version", "1.0.0.0", false, "06/03/2024", true, true, true, "New version", false},
      {"a malformed version", "1.0.x", true, "01/01/2000", true, false, false, "", false},
      {"an empty version", "", false, "01/01/2000", true, false, false, "", false},
      {"a malformed date", "1.1", false, "31/02/2024", true, true, true,
       "New version of Keelmark app now available. Please update your app for better experience.", false},
      {"offline", "1.1", false, "01/01/2000", false, false, false, "", false},
  };
  for (const PromptCase& c : cases) {
    Session session;
    session.ApplicationVersion = "1.0.0";
    session.AppVersion = c.latest;
    session.AppForceUpdate = c.force;
    session.AppUpateTillDate = c.deadline;
    UpdatePrompts prompts(session, {[&c] { return c.online; }, [&now] { return now; }, QUrl()}, nullptr);
    // Must be attached before the call below, as a spy records only signals emitted after it is
    // made.
    QSignalSpy signOut(&prompts, &UpdatePrompts::signOutRequested);
    prompts.IsApplicationUpdated();
    EXPECT_EQ(prompts.NewAppUpdatePanel->active(), c.shown) << c.what;
    EXPECT_EQ(!signOut.isEmpty(), c.signedOut) << c.what;
    if (!c.shown) continue;
    EXPECT_EQ(prompts.NewAppUpdatePanelCancelButton->visible(), c.cancel) << c.what;
    EXPECT_TRUE(prompts.NewAppUpdatePanelText->text().startsWith(c.textStart))
        << c.what << ": " << prompts.NewAppUpdatePanelText->text().toStdString();
    // A malformed date names no day at all.
    EXPECT_FALSE(prompts.NewAppUpdatePanelText->text().contains(" till .")) << c.what;
  }
}

TEST(UpdatePrompts, VersionsCompareByPartsAndAMissingPartIsLower) {
  EXPECT_EQ(UpdatePrompts::ParseVersion("1.2.10"), (QList<int>{1, 2, 10}));
  // Two to four parts of plain digits are accepted; an empty part, a sign, a space or a letter
  // makes the whole text invalid.
  for (const char* bad : {"1", "1.2.3.4.5", "1..2", "-1.2", "1.2 ", "v1.2"})
    EXPECT_FALSE(UpdatePrompts::ParseVersion(bad)) << bad;
  Session session;
  UpdatePrompts prompts(session, {[] { return true; }, [] { return QDateTime(); }, QUrl()}, nullptr);
  // Parts compare as numbers, so 1.10 is newer than 1.9, though as text it would sort lower.
  const std::tuple<const char*, const char*, bool> pairs[] = {
      {"1.2", "1.2.0", true}, {"1.2.0", "1.2", false}, {"1.9", "1.10", true}, {"2.0", "1.99", false}};
  for (const auto& [own, latest, newer] : pairs) {
    // The same prompts object serves every pair, because it reads the session's versions at each
    // call and not when it is built.
    session.ApplicationVersion = own;
    session.AppVersion = latest;
    EXPECT_EQ(prompts.CheckIfNewUpdateAvailable(), newer) << own << " " << latest;
  }
}

}  // namespace
}  // namespace km::testing
