/*
 * Turns a choice of volume, level or rank into a request and its answer into the rows that both
 * layouts show. The filters meet in Body, whose text leaderboardAPI sends; TakeRows reads the
 * answer, Cache stores it and populateList builds the rows, while a failed request shows what
 * FromCache still holds. IfOnceLead is raised by the request methods and lowered on each way out
 * of leaderboardAPI, so one list request runs at a time and calls made meanwhile are dropped.
 * Profile pictures load apart from this and find their rows by address.
 */
#include "home/leaderboard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTextBoundaryFinder>
#include <QUrl>

#include "home/lead_orientation.h"
#include "home/shell.h"
#include "home/update_prompts.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/sound_manager.h"
#include "state/store_arrays.h"

namespace km {
namespace {

/// A row value: text with its double quotes removed, and backslashes too where `plain` is set.
QString Value(const Json& row, std::string_view key, bool plain = false) {
  QString text = QString::fromStdString(JsonText(row, key));
  if (plain) text.remove(QLatin1Char('\\'));
  return text;
}

// Gives nothing for empty, non-numeric or overflowing text, so that each caller picks its own
// fallback. The filter word "All" takes this path and becomes 0 in MarkVolume and leaderboard.
std::optional<int> Integer(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

Leaderboard::Leaderboard(Engine& engine, GameData& gd, KeyValueStore& store, Http& http, startscript& shell,
                         UpdatePrompts& prompts, const Device& device, QString pictureFolder, QObject* parent)
    : Behaviour(engine, parent),
      rows(new Rows({"position", "name", "fullName", "credits", "attempts", "duration", "picture",
                     "pictureUrl", "badge", "own"},
                    this)),
      levelButtons(new Rows({"levNum", "levName", "selected"}, this)),
      volumeOptions(new Rows({"volnum", "name", "selected"}, this)),
      gd_(gd),
      store_(store),
      http_(http),
      shell_(shell),
      prompts_(prompts),
      device_(device),
      Lo(new LeadOrientation(engine, device, this)),
      pictureFolder_(std::move(pictureFolder)) {
  filter->SetActive(false);
  portRankFilter->SetActive(false);
  connect(Lo, &LeadOrientation::OnOrientationChange, this, &Leaderboard::RotateLead);
}

void Leaderboard::RotateLead() {
  // The signal only tells that something changed, so the orientation is read afresh here.
  // ShowLeaderboardPanel relies on this too when it calls in without a signal.
  switch (device_.orientationValue()) {
    case Device::LandscapeLeft:
      LeadRotateVal = 2;
      SetLeadmodenum(2);
      break;
    case Device::LandscapeRight:
      LeadRotateVal = 1;
      SetLeadmodenum(2);
      break;
    case Device::Portrait:
    case Device::PortraitUpsideDown:
      LeadRotateVal = 0;
      PortraitLead();
      break;
    default:
      // No definite direction: LeadRotateVal decides. After LandscapeRight it is 1, so the turned
      // layout stays. Closing the panel sets the upright layout but leaves LeadRotateVal alone, so
      // a panel reopened on a flat device gets the turned layout back.
      SetLeadmodenum(LeadRotateVal == 0 ? 1 : 2);
      break;
  }
}

QString Leaderboard::ShortName(const QString& name) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
  int seen = 0;
  qsizetype cut = -1;
  while (graphemes.toNextBoundary() != -1) {
    // The cut is noted at the 15th character but used only once a 16th turns up. A name of exactly
    // 15 comes back whole; one of 16 becomes its first 15 and "...".
    if (++seen == kShortName) cut = graphemes.position();
    if (seen > kShortName) return name.left(cut) + QStringLiteral("...");
  }
  return name;
}

QStringList Leaderboard::rankOptions() const {
  // "All" has to keep this spelling, as leaderboardForRank compares against it.
  QStringList options{QStringLiteral("All")};
  options.append(gd_.session.RankList);
  return options;
}

void Leaderboard::ShowExistingVolInFilter() {
  QList<QVariantMap> options;
  if (gd_.session.InFirm()) options.append({{"volnum", 0}, {"name", QStringLiteral("All Game Types")}});
  const bool exists[] = {gd_.tuning.IsVolume1Exist, gd_.tuning.IsVolume2Exist, gd_.tuning.IsVolume3Exist};
  // The option's number is the index plus one: index 1 gives volnum 2, the value
  // OnclickVolumeSelection expects. A name the list lacks comes out empty.
  for (int v = 0; v < 3; ++v)
    if (exists[v]) options.append({{"volnum", v + 1}, {"name", gd_.tuning.VolumeNameFromServer.value(v)}});
  volumeOptions->Set(std::move(options));
  // The options were built without "selected", so they have to be marked again after each Set.
  MarkVolume();
}

void Leaderboard::MarkVolume() {
  // "All" is no number and falls back to 0, which is the volnum of the "All Game Types" option;
  // "2" marks the option with volnum 2.
  const int chosen = Integer(volume_filter).value_or(0);
  for (int i = 0; i < volumeOptions->count(); ++i) {
    QVariantMap option = volumeOptions->get(i);
    option[QStringLiteral("selected")] = option.value(QStringLiteral("volnum")).toInt() == chosen;
    volumeOptions->Update(i, option);
  }
}

void Leaderboard::ShowOrganisation(const QString& organisation) {
  // The bold caption makes this label rich text, so a name such as "A & B" has to be escaped to
  // show as written. The other label gets no markup and takes the name as it is.
  PortleadOrg->SetText(QStringLiteral("<b>Organization:</b> ") + organisation.toHtmlEscaped());
  LandsLeadOrg->SetText(QStringLiteral("Organization: ") + organisation);
}

void Leaderboard::ShowLeaderboardPanel() {
  Lo->StartDetection();
  RotateLead();
  rows->Clear();
  const bool firm = gd_.session.InFirm();
  // The filters are reset before the request at the end, because Body is filled from volume_filter
  // and tempLeadrank. Outside the firm the panel opens on volume 1, and the level buttons are
  // built for that volume.
  volume_filter = firm ? QStringLiteral("All") : QStringLiteral("1");
  MarkVolume();
  LevelFilterHeadingButton->SetVisible(!firm);
  leadvolName->SetText(firm ? QStringLiteral("Select Game Type") : gd_.tuning.VolumeNameFromServer.value(0));
  if (!firm) CreateLevelSelection(1);
  tempLeadrank.clear();
  Leadrank.clear();
  const bool diagnostic = gd_.session.diagnostic_flag == QLatin1String("true");
  RankFilterBtn->SetVisible(diagnostic);
  RankFilterBtn->SetInteractable(diagnostic);
  RankText->SetText(diagnostic ? QStringLiteral("All") : gd_.session.rank);
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
  Q_EMIT levelTimerHeld(true);
  leaderboardPanel->Show();
  // The opening filter's rows are asked for at once, so the panel never opens blank.
  if (firm)
    leaderboardForAllVolume(QStringLiteral("All"));
  else
    leaderboard(QStringLiteral("All"));
}

void Leaderboard::OnClickLeaderboardPanel() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlaySeButton2();
  // The orientation watch ends by itself once it sees this flag down. A list request under way is
  // not stopped here; its rows are still filled in after the panel has closed.
  Lo->IsOrientationStarted = false;
  PortraitLead();
  filter->SetActive(false);
  portRankFilter->SetActive(false);
  Q_EMIT levelTimerHeld(false);
  if (leaderboardPanel->active()) leaderboardPanel->Hide();
}

void Leaderboard::OnclickVolumeSelection(int volnum) {
  if (volnum == 0) {
    volume_filter = QStringLiteral("All");
    leadvolName->SetText(QStringLiteral("All Game Types"));
    // Level numbers mean something only within one volume, so the level filter goes away when all
    // of them are shown together.
    LevelFilterHeadingButton->SetVisible(false);
    rows->Clear();
    leaderboardForAllVolume(QStringLiteral("All"));
  } else if (volnum >= 1 && volnum <= 3) {
    LevelFilterHeadingButton->SetVisible(true);
    volume_filter = QString::number(volnum);
    leadvolName->SetText(gd_.tuning.VolumeNameFromServer.value(volnum - 1));
    rows->Clear();
    // The buttons must be rebuilt before resetLevlText at the end marks row 0, or the mark and
    // heading would go to the list of the volume before.
    CreateLevelSelection(volnum);
    leaderboardForAllVolume(volume_filter);
  }
  MarkVolume();
  resetLevlText(0);
}

void Leaderboard::leaderboard(const QString& LevelVal) {
  if (IfOnceLead) return;
  IfOnceLead = true;
  rows->Clear();
  // Row 0 of the level buttons is "All Levels", so a level's number is also its row: "3" selects
  // row 3 and "All" falls back to row 0.
  resetLevlText(Integer(LevelVal).value_or(0));
  tempLevelval = LevelVal;
  shell_.ActivateLoadingBar();
  StartRoutine(leaderboardAPI(Body(tempLevelval, tempLeadrank, volume_filter)));
}

void Leaderboard::leaderboardForAllVolume(const QString& Leadvolume) {
  if (IfOnceLead) return;
  IfOnceLead = true;
  shell_.ActivateLoadingBar();
  // Keeps the level in step with the request, so that a later choice of rank or a refresh asks for
  // all levels as well.
  tempLevelval = QStringLiteral("All");
  const QString volume = gd_.session.InFirm() ? Leadvolume : QStringLiteral("1");
  StartRoutine(leaderboardAPI(Body(QStringLiteral("All"), tempLeadrank, volume)));
}

void Leaderboard::leaderboardForRank(const QString& Rank) {
  if (IfOnceLead) return;
  IfOnceLead = true;
  shell_.ActivateLoadingBar();
  // "All" is the option for every rank, which the server knows as no rank.
  tempLeadrank = Rank == QLatin1String("All") ? QString() : Rank;
  Leadrank = Rank;
  RankText->SetText(Rank);
  portRankFilter->SetActive(false);
  rows->Clear();
  // Level and volume stay as they were, and tempLeadrank is kept for later level requests, so the
  // filters narrow the list together.
  StartRoutine(leaderboardAPI(Body(tempLevelval, tempLeadrank, volume_filter)));
}

void Leaderboard::RefreshLeaderBoard() {
  if (!Isloaded) return;
  rows->Clear();
  // The argument is tempLevelval itself, passed by reference, so the assignment inside leaderboard
  // is a self-assignment, which leaves a QString unchanged.
  leaderboard(tempLevelval);
  // Further refreshes do nothing until populateList has filled the rows again.
  Isloaded = false;
}

void Leaderboard::OnClkLevelFilter() {
  filter->SetActive(!filter->active());
  // Opening one list folds the other, so the two are not unfolded together by these clicks.
  if (filter->active()) portRankFilter->SetActive(false);
}

void Leaderboard::OnClkRankFilter() {
  portRankFilter->SetActive(!portRankFilter->active());
  if (portRankFilter->active()) filter->SetActive(false);
}

void Leaderboard::CreateLevelSelection(int volnum) {
  const QStringList& names = volnum == 1   ? gd_.tuning.Vol1_Lev_Name
                             : volnum == 2 ? gd_.tuning.Vol2_Lev_Name
                                           : gd_.tuning.Vol3_Lev_Name;
  QList<QVariantMap> buttons{
      {{"levNum", QStringLiteral("All")}, {"levName", QStringLiteral("All Levels")}, {"selected", true}}};
  // A volume without a configured count gets 0 and shows only "All Levels"; a count of 12 is held
  // to 10. "All" stays first, so that level j sits in row j as resetLevlText expects.
  const int n = std::clamp(gd_.tuning.LevelCountFromSerevr.value(volnum - 1), 0, 10);
  for (int j = 1; j <= n; ++j)
    buttons.append({{"levNum", QString::number(j)}, {"levName", names.value(j - 1)}, {"selected", false}});
  levelButtons->Set(std::move(buttons));
  LevelFilterHeadingButton->SetText(QStringLiteral("All Levels"));
}

// Takes a row index, which equals the level number. An index beyond the list unmarks every button
// and leaves the heading as it was. A chosen level 3 without a name is headed "Voyage 3".
void Leaderboard::resetLevlText(int selLev) {
  for (int i = 0; i < levelButtons->count(); ++i) {
    QVariantMap button = levelButtons->get(i);
    button[QStringLiteral("selected")] = i == selLev;
    levelButtons->Update(i, button);
    // The filter's heading names the level chosen, so the list can stay folded.
    const QString name = button.value(QStringLiteral("levName")).toString();
    if (i == selLev)
      LevelFilterHeadingButton->SetText(name.isEmpty() ? QStringLiteral("Voyage %1").arg(i) : name);
  }
  filter->SetActive(false);
}

// The text is put together when the request is made, so a filter changed while it is under way
// does not alter what was asked. Level and volume travel as text, either "All" or a number such as
// "3".
QString Leaderboard::Body(const QString& level, const QString& rank, const QString& volume) const {
  Json body = Json::object();
  body["batch"] = "All";
  body["userid"] = "All";
  body["level"] = level.toStdString();
  body["rank"] = rank.toStdString();
  body["username"] = gd_.session.userName.toStdString();
  body["volume"] = volume.toStdString();
  body["version"] = gd_.session.ApplicationVersion.toStdString();
  return QString::fromStdString(DumpJson(body));
}

// The body is taken by value because the coroutine goes on after its caller has returned; a
// reference to the caller's temporary would dangle after the first wait.
Routine Leaderboard::leaderboardAPI(QString body) {
  prompts_.ShowNewAppUpdateReminderPanel();
  HttpRequest request;
  request.url = gd_.IPServer() + QStringLiteral("/tesswebservice/games/v2/qdr_getleaderboard.php");
  request.body = body.toUtf8();
  request.contentType = QStringLiteral("application/json");
  auto call = http_.Send(std::move(request));
  // Capturing by reference works here because `call` lives in the coroutine's frame, which lasts
  // across the wait.
  co_await Until{[&call] { return call->Done(); }};
  const HttpResult& result = call->Result();
  // Error statuses count as offline too: a 404 or a 500 brings up the cached rows just as a lost
  // connection does. populateList takes the loading bar down, so this branch does not.
  if (result.networkError || result.status >= 400 || result.status == 0) {
    populateList(FromCache());
    IfOnceLead = false;
    shell_.ShowNoInternetPanel();
    co_return;
  }
  // Any other status below 400, such as 204, touches neither the cache nor the rows; only the bar
  // and the busy flag are cleared.
  if (result.status != 200) {
    shell_.DeactivateLoadingBar();
    IfOnceLead = false;
    co_return;
  }
  const auto answer = ParseJson(result.body.toStdString());
  // Only an object with a "leaderboard" list replaces the cache: a ship's portal page answers 200 too.
  const auto entries = answer ? TakeRows(*answer) : std::nullopt;
  if (entries) {
    // The cache takes all entries, while populateList shows at most kMaxRows of them.
    Cache(*entries);
    populateList(*entries);
  } else {
    // populateList does not run on this path, so the loading bar has to be taken down here.
    shell_.DeactivateLoadingBar();
  }
  IfOnceLead = false;
  const QString latest =
      answer && answer->is_object() ? Value(*answer, "android_latest_app_version") : QString();
  gd_.session.AppVersion = latest;
  store_.SetString(QStringLiteral("AppVersion"), latest);
  gd_.connectivity().isConnectedToInternet = true;
}

// An empty list gives an empty vector, not nullopt. The caller then stores it and shows no rows,
// whereas nullopt leaves the cache untouched.
std::optional<std::vector<Leaderboard::Entry>> Leaderboard::TakeRows(const Json& answer) const {
  if (!answer.is_object() || !answer.contains("leaderboard") || !answer["leaderboard"].is_array())
    return std::nullopt;
  std::vector<Entry> entries;
  for (const Json& row : answer["leaderboard"]) {
    if (!row.is_object()) continue;
    // The values fill Entry in the order its fields are declared. All are QString, so a swapped
    // pair would compile and silently show the wrong column.
    Entry e{Value(row, "total_credits_earned"),
            Value(row, "volBadgeCount"),
            Value(row, "firstname"),
            Value(row, "lastname"),
            Value(row, "picture", true),
            Value(row, "total_attempts"),
            Value(row, "total_duration"),
            Value(row, "player_rank", true),
            Value(row, "current_level"),
            Value(row, "current_volume"),
            Value(row, "id")};
    if (e.volume.isEmpty() || e.volume == QLatin1String("0")) e.volume = QStringLiteral("1");
    // Over every game type, the first level of a later volume is the sixth of the volume before.
    const auto volume = Integer(e.volume);
    // With all volumes shown, volume 3 level 1 becomes volume 2 level 6, while volume 1 level 1
    // stays. An unreadable level never equals 1 and is left alone.
    if (volume_filter == QLatin1String("All") && volume && *volume > 1 && Integer(e.level) == 1) {
      e.volume = QString::number(*volume - 1);
      e.level = QStringLiteral("6");
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

// Writes one list per field, all in entry order, so index i is the same player in each; FromCache
// depends on that and on the same keys. Picture addresses are not stored, so cached rows come
// without pictures.
void Leaderboard::Cache(const std::vector<Entry>& entries) {
  auto column = [&entries](QString Entry::*field) {
    QStringList values;
    for (const Entry& e : entries) values.append(e.*field);
    return values;
  };
  StoreArrays::SetStringArray(store_, QStringLiteral("Leadcredits_earnedList"), column(&Entry::credits));
  StoreArrays::SetStringArray(store_, QStringLiteral("LeadFirstnameList"), column(&Entry::first));
  StoreArrays::SetStringArray(store_, QStringLiteral("LeadSecondnameList"), column(&Entry::second));
  StoreArrays::SetStringArray(store_, QStringLiteral("LeadAttemptList"), column(&Entry::attempts));
  StoreArrays::SetStringArray(store_, QStringLiteral("LeadRank"), column(&Entry::rank));
  StoreArrays::SetStringArray(store_, QStringLiteral("LeadDurationList"), column(&Entry::duration));
  store_.SetInt(QStringLiteral("LeaderBoardCount"), int(entries.size()));
  StoreArrays::SetStringArray(store_, QStringLiteral("LeadLevel"), column(&Entry::level));
  StoreArrays::SetStringArray(store_, QStringLiteral("BadgeCount"), column(&Entry::badge));
  StoreArrays::SetStringArray(store_, QStringLiteral("LeadVolume"), column(&Entry::volume));
  StoreArrays::SetStringArray(store_, QStringLiteral("UserIdList"), column(&Entry::id));
}

std::vector<Leaderboard::Entry> Leaderboard::FromCache() const {
  auto list = [this](const char* key) {
    return StoreArrays::GetStringArray(store_, QString::fromLatin1(key));
  };
  const QStringList credits = list("Leadcredits_earnedList"), first = list("LeadFirstnameList"),
                    second = list("LeadSecondnameList"), badge = list("BadgeCount"),
                    attempts = list("LeadAttemptList"), duration = list("LeadDurationList"),
                    level = list("LeadLevel"), rank = list("LeadRank"), volume = list("LeadVolume"),
                    ids = list("UserIdList");
  // Only rows that every shown list holds are whole; the never-filled lists (volumes, ids) are not shown.
  qsizetype count = store_.GetInt(QStringLiteral("LeaderBoardCount"), 2);
  for (const QStringList* shown : {&credits, &first, &second, &badge, &attempts, &duration})
    count = std::min(count, shown->size());
  std::vector<Entry> entries;
  for (qsizetype i = 0; i < count; ++i)
    entries.push_back({credits[i], badge[i], first[i], second[i], QString(), attempts[i], duration[i],
                       rank.value(i), level.value(i), volume.value(i), ids.value(i)});
  return entries;
}

void Leaderboard::populateList(const std::vector<Entry>& entries) {
  // The cut comes before the player's own row is looked for, so a player in place 201 is not
  // listed.
  const int count = int(std::min<size_t>(entries.size(), kMaxRows));
  QList<QVariantMap> built;
  built.reserve(count);
  for (int i = 0; i < count; ++i) {
    const Entry& e = entries[size_t(i)];
    const QString name = e.first + QLatin1Char(' ') + e.second;
    const auto seconds = Integer(e.duration);
    // Without the check for empty, rows lacking an id would all count as the player's own while
    // userId is empty too.
    const bool own = !e.id.isEmpty() && e.id == gd_.session.userId;
    // The position is the place in the answer, so an own row from place 57 is shown first but
    // still reads 57. A duration that is no number shows "-". The picture stays empty until
    // SetPicture has its file.
    QVariantMap row{{"position", i + 1},
                    {"name", ShortName(name)},
                    {"fullName", name},
                    {"credits", e.credits},
                    {"attempts", e.attempts},
                    {"duration", seconds ? startscript::FormatTimeRemaining(*seconds) : QStringLiteral("-")},
                    {"picture", pictures_.value(e.picture)},
                    {"pictureUrl", e.picture},
                    {"badge", e.badge.isEmpty() || e.badge == QLatin1String("0") ? QString() : e.badge},
                    {"own", own}};
    // The player's own row leads the list and keeps its position number.
    if (own)
      built.prepend(std::move(row));
    else
      built.append(std::move(row));
    if (!e.picture.isEmpty()) loadProfileImage(e.picture);
  }
  rows->Set(std::move(built));
  Isloaded = true;
  shell_.DeactivateLoadingBar();
}

void Leaderboard::loadProfileImage(const QString& url) {
  if (pictures_.contains(url)) return;
  // The empty entry goes in before the download starts, so the same address in another row or a
  // later list starts no second one. A failed download leaves it empty and is not tried again
  // while this object lives.
  pictures_.insert(url, QString());
  // Hashing turns an address with slashes and a query into a plain name of 40 hex digits, and the
  // same address always leads to the same file.
  const QString file =
      pictureFolder_ + QLatin1Char('/') +
      QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex()) +
      QStringLiteral(".img");
  QDir().mkpath(pictureFolder_);
  HttpRequest request;
  request.method = QStringLiteral("GET");
  request.url = url;
  request.downloadTo = file;
  auto call = http_.Send(std::move(request));
  // What the coroutine needs comes in as parameters, which are copied into its frame. Captures
  // would live in the lambda object, which is gone at the end of this statement while the download
  // still runs.
  StartRoutine([](Leaderboard* self, std::shared_ptr<HttpCall> call, QString url, QString file) -> Routine {
    co_await Until{[&call] { return call->Done(); }};
    if (call->Result().Ok()) self->SetPicture(url, file);
  }(this, std::move(call), url, file));
}

void Leaderboard::SetPicture(const QString& url, const QString& file) {
  const QString source = QUrl::fromLocalFile(file).toString();
  // The map is updated first, for lists built later; the loop then fixes the rows on show. It does
  // not stop at the first match, since several rows can share an address, and finds none if the
  // list has changed meanwhile.
  pictures_.insert(url, source);
  for (int i = 0; i < rows->count(); ++i) {
    QVariantMap row = rows->get(i);
    if (row.value(QStringLiteral("pictureUrl")).toString() != url) continue;
    row[QStringLiteral("picture")] = source;
    rows->Update(i, row);
  }
}

}  // namespace km
