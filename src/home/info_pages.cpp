/*
 * Fills, opens and closes the home page's information pages. The rules and the tutorial each keep
 * a current page number; their arrows move it by one, and a single method per set updates the
 * number and the arrow buttons together. Opening either set goes back to its first page before the
 * panel is shown. Pages() gives the one ordered list that both the back key and the close-all path
 * walk.
 */
#include "home/info_pages.h"

#include "state/game_data.h"
#include "state/sound_manager.h"

namespace km {
namespace {

// The table below is sized by kTutorialPages. Too many entries do not compile, but too few do, and
// the pages at the end would then be blank, so change the constant and the table together.
struct TutorialPage {
  const char* title;
  const char* text;
};

// One line on each control the player meets, in the order they meet them.
constexpr TutorialPage kTutorial[InfoPages::kTutorialPages] = {
    {"Welcome aboard",
     "Keelmark trains your eye: each voyage shows photographs of a ship, and you find what is wrong."},
    {"Play", "The amber Play button on the home page opens the volumes."},
    {"Volumes",
     "Each volume is a course of voyages. The ring on a volume shows how many of its voyages you cleared."},
    {"The level map",
     "A blue voyage is new, an orange one was tried but not yet cleared, a green one is cleared."},
    {"Any order", "Voyages are never locked: start any voyage you have not cleared, in any order."},
    {"Briefing",
     "Before play starts, the briefing tells you what the voyage is about. Play begins when you close it."},
    {"Tap the defect", "Tap the place on the photograph where you see the defect or hazard."},
    {"Three attempts", "Each question gives you three attempts. A wrong tap costs credits."},
    {"Hints", "Two hints per question point you the right way. Each hint used lowers what the answer earns."},
    {"The question timer",
     "Every question runs against a clock. When it reaches zero the question counts as missed."},
    {"Freeze", "The freeze lifeline stops the question timer for a while."},
    {"Pause", "Pause stops the voyage; the photograph hides while you are away."},
    {"Zoom", "Pinch or double-tap to zoom into the photograph; drag to look around."},
    {"Turn the device", "Hold the device sideways for a wider photograph; the voyage goes on where it was."},
    {"Credits and bonus",
     "Right answers earn credits. Answer quickly, without hints, and you earn bonus credits too."},
    {"Clearing a voyage",
     "Reach the pass mark and the voyage is cleared; the result panel tells you how you did."},
    {"Review", "After a voyage, the review shows the questions you missed and where the defect was."},
    {"Leaderboard", "The leaderboard compares your credits with other seafarers, by volume, level and rank."},
    {"Offline at sea",
     "Without a connection your attempts are kept on the device and sent after your next sign-in."},
};

}  // namespace

// Keeps a reference, so the GameData must outlive this object.
InfoPages::InfoPages(const GameData& gd, QObject* parent) : QObject(parent), gd_(gd) {}

// The instance may be null, in which case the page still opens, silently.
void InfoPages::Open(Panel* page) {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
  page->Show();
}

void InfoPages::Close(Panel* page) {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
  page->Hide();
}

// The pause limit is put into the text at each opening, so the page follows the current tuning
// value.
void InfoPages::ShowRulePanel() {
  RulePauseTimeText->SetText(
      QStringLiteral(
          "<b>Pause Time:</b> This lifeline will allow user to pause the game. The player will be able "
          "to use this lifeline up to %1 times during a Level. There will be no impact on "
          "credits/ score by using this lifeline. When using this option player will not be "
          "able to see the image.")
          .arg(gd_.tuning.no_of_pause_allowed.value(0)));
  // Runs before the panel shows, so a player who left on the last sub-page starts again at the
  // first.
  ShowRulePage(0);
  Open(rulePanel);
}

void InfoPages::OnClkRightButtonRulePanel() {
  // Sub-pages are numbered 0 to 2. The check holds even if the call does not come from the button.
  if (contentval() < 2) ShowRulePage(contentval() + 1);
}

void InfoPages::OnClkLeftButtonRulePanel() {
  if (contentval() > 0) ShowRulePage(contentval() - 1);
}

// Does not clamp the page, so callers keep it within 0 to 2. Page 0 disables the left arrow, page
// 2 the right one, and page 1 leaves both usable.
void InfoPages::ShowRulePage(int page) {
  SetContentval(page);
  LeftRuleButton->SetInteractable(page > 0);
  RightRuleButton->SetInteractable(page < 2);
}

void InfoPages::ShowTutorialPanel() {
  ShowTutorialPage(0);
  Open(TutorialPanel);
}

void InfoPages::OnClkRightButtonTutorialPanel() {
  // With nineteen pages the last index is 18: from 17 the arrow moves to 18, and from there it
  // does nothing.
  if (Tutcontentval() < kTutorialPages - 1) ShowTutorialPage(Tutcontentval() + 1);
}

void InfoPages::OnClkLeftButtonTutorialPanel() {
  if (Tutcontentval() > 0) ShowTutorialPage(Tutcontentval() - 1);
}

// The page indexes the table unchecked, so it must lie between 0 and kTutorialPages - 1. The
// callers here ensure that by testing the bounds before they step.
void InfoPages::ShowTutorialPage(int page) {
  // The firm's players see the firm's picture set on every page.
  SetTutorialSet(gd_.session.Organization == gd_.session.offlineOrganization ? QStringLiteral("firm")
                                                                             : QStringLiteral("crew"));
  SetTutcontentval(page);
  // The table holds plain char strings, which are decoded as UTF-8 here.
  TutorialTitle->SetText(QString::fromUtf8(kTutorial[page].title));
  TutorialText->SetText(QString::fromUtf8(kTutorial[page].text));
  const bool last = page == kTutorialPages - 1;
  SkipOfTute->SetText(QStringLiteral("Skip"));
  LeftTuteButton->SetInteractable(page > 0);
  RightTuteButton->SetInteractable(!last);
}

// The text is put together at each opening, so it carries the session's current version.
void InfoPages::ShowDaziRoZarurAboutPanel() {
  const QString br = QStringLiteral("\n\n");
  KMKAboutPara->SetText(
      QStringLiteral("Version: ") + gd_.session.ApplicationVersion + br +
      QStringLiteral("Caldmoor has always been at the forefront of adopting modern technology and innovative "
                     "learning methods for the seafarers. Together with the makers of Keelmark it built this "
                     "game on their own learning platform.") +
      br +
      QStringLiteral("Keelmark is first of a kind technology solution for learning and engagement for "
                     "seafarers. The game is designed to be player-friendly and captivating.") +
      br +
      QStringLiteral(
          "The goal is to identify deficiencies onboard.\n <b>It is meant for seafarers of all ranks, "
          "vessel managers, port state inspectors and surveyors.</b> ") +
      br +
      QStringLiteral(
          "The game poses bigger challenges to the player as it progresses. There are lifelines to "
          "help the learner. The learner is incentivised if lifelines are not used. The leader "
          "board shows the benchmark scores.") +
      br + QStringLiteral("Happy Learning!") + QStringLiteral("\n\n\n\n"));
  Open(DaziRoZarurAboutPanel);
}

// A new page must be added here too, or neither CloseTopPage nor CloseAll will reach it. The order
// matters when pages overlap: with aboutPanel and caldmoorAboutPanel both open, the first back
// press closes caldmoorAboutPanel and the second aboutPanel.
QList<Panel*> InfoPages::Pages() const {
  // In the back key's order: a page opened from another comes first.
  return {tessarinAboutPanel, caldmoorAboutPanel, DaziRoZarurAboutPanel, aboutPanel,
          annotationPanel,    rulePanel,          TutorialPanel,         helpPanel};
}

// Hides the pages directly, because Close would play the click once for each open page.
void InfoPages::CloseAll() {
  for (Panel* page : Pages())
    if (page->active()) page->Hide();
}

// Closes at most one page per call. False means that no page was open and nothing changed, so the
// caller can tell that the key press was not used here.
bool InfoPages::CloseTopPage() {
  for (Panel* page : Pages()) {
    if (page->active()) {
      Close(page);
      return true;
    }
  }
  return false;
}

}  // namespace km
