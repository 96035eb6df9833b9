/*
 * Switches between the volume panel and the map of one volume, and builds the level rows that the
 * map shows. GameNavigation::Open sets the panels, title and progress, then has DyanmicLevels fill
 * the rows from the configuration, the progress and the stored credits. OnclickBack undoes the
 * switch and emits closed, on which LevelJourney refreshes its marks.
 */
#include "home/level_map.h"

#include <QFileInfo>
#include <QUrl>

#include "platform/files.h"
#include "platform/store.h"
#include "state/game_data.h"
#include "state/store_arrays.h"

namespace km {
namespace {

// Ordered by volume and read at selectedVol - 1, so the order matters and only volumes 1 to 3 may
// reach it.
const char* kCreditKeys[] = {"LevelScores", "LevelScores_Vol2", "clearLevelScores_vol3"};

}  // namespace

DyanmicLevels::DyanmicLevels(GameData& gd, const KeyValueStore& store, QObject* parent)
    : QObject(parent),
      gd_(gd),
      store_(store),
      level_(new Rows({"levnum", "look", "caption", "attempts", "credits", "interactable"}, this)) {}

void DyanmicLevels::DyanmicLevel(int lvl, int selectedVol) {
  QList<QVariantMap> rows;
  const Tuning& t = gd_.tuning;
  const Progress& p = gd_.progress;
  for (int i = 0; i < lvl; ++i) {
    QVariantMap row{{"levnum", i + 1}, {"look", "new"},        {"caption", QString()},
                    {"attempts", 0},   {"credits", QString()}, {"interactable", true}};
    // Volume 4 has no progress lists and no credit key; its rows keep the plain values set above.
    if (selectedVol >= 1 && selectedVol <= 3) {
      const QList<bool>& cleared = selectedVol == 1   ? p.isLevClear_vol1
                                   : selectedVol == 2 ? p.isLevClear_vol2
                                                      : p.isLevClear_vol3;
      const QList<int>& attempts = selectedVol == 1   ? p.LevelAttempts
                                   : selectedVol == 2 ? p.LevelAttempts_Vol2
                                                      : p.LevelAttempts_Vol3;
      const QStringList& names = selectedVol == 1   ? t.Vol1_Lev_Name
                                 : selectedVol == 2 ? t.Vol2_Lev_Name
                                                    : t.Vol3_Lev_Name;
      // A level the configuration says nothing about may be replayed. For volume 3 the size is
      // checked first, as its data is indexed directly.
      bool replay = true;
      if (selectedVol == 1) replay = t.CanPlayVol1Lev.value(i, true);
      if (selectedVol == 2) replay = t.CanPlayVol2Lev.value(i, true);
      if (selectedVol == 3 && i < t.vol3Data.size()) replay = t.vol3Data[i].canPlayAfterFinishLvl;
      const bool clear = cleared.value(i, false);
      const int tries = attempts.value(i, 0);
      // Cleared wins over attempted: a cleared level with five tries still looks "cleared".
      // Attempts count only while it is not cleared.
      row["look"] = clear ? "cleared" : tries >= 1 ? "attempted" : "new";
      // A cleared level is replayed only when the server allows it; any other level always starts.
      row["interactable"] = !clear || replay;
      row["caption"] = names.value(i);
      row["attempts"] = tries;
      const QList<float> credits = StoreArrays::GetFloatArray(store_, kCreditKeys[selectedVol - 1]);
      // The 'g' format drops trailing zeros, so 12.5 reads "12.5" and 12 reads "12". A level
      // without stored credits reads "0".
      row["credits"] = QString::number(double(credits.value(i, 0)), 'g', 6);
    }
    rows.append(row);
  }
  level_->Set(rows);
}

GameNavigation::GameNavigation(GameData& gd, DyanmicLevels& levels, QObject* parent)
    : QObject(parent), gd_(gd), levels_(levels) {
  NewVolume->SetActive(true);
  // The volume buttons stay hidden until OnOffVolumeButtonOnServerInput shows those that exist.
  for (Button* b : {Volume1_Button, Volume2_Button, Hatch_Cover_Button}) b->SetVisible(false);
}

void GameNavigation::Open(int volume) {
  Panel* maps[] = {Volume1, Volume2, HatchCover, EliminateDetention};
  // The map's banner shows the cover, also when a level's end opens the map in a new home scene.
  ShowCovers();
  NewVolume->SetActive(false);
  LevelPanel->SetActive(true);
  // Sets all four maps in one pass, so exactly one is active for a volume from 1 to 4; OpenMap
  // counts on that when it returns the first it finds.
  for (int v = 1; v <= 4; ++v) maps[v - 1]->SetActive(v == volume);
  const Tuning& t = gd_.tuning;
  const Progress& p = gd_.progress;
  // This volume has a fixed title and a single level, and returns before the lookups below, which
  // pick volume 3 for any number but 1 and 2.
  if (volume == 4) {
    MapTitle->SetText(QStringLiteral("Detainable Deficiencies"));
    White_Progress->SetFill(0);
    isVolumeComplete->SetVisible(false);
    levels_.DyanmicLevel(1, 4);
    return;
  }
  const int count = t.LevelCountFromSerevr.value(volume - 1);
  const int clear = volume == 1   ? p.totalClearLvl_vol1
                    : volume == 2 ? p.totalClearLvl_vol2
                                  : p.totalClearLvl_vol3;
  MapTitle->SetText(t.VolumeNameFromServer.value(volume - 1).trimmed());
  // Five cleared levels of ten give 0.5; without levels the bar stays at 0 and nothing is divided
  // by zero.
  White_Progress->SetFill(count > 0 ? double(clear) / double(count) : 0.0);
  isVolumeComplete->SetVisible(volume == 1 ? p.isVol1Clear : volume == 2 ? p.isVol2Clear : p.isVol3Clear);
  levels_.DyanmicLevel(count, volume);
}

Panel* GameNavigation::OpenMap() const {
  for (Panel* map : {Volume1, Volume2, HatchCover, EliminateDetention})
    if (map->active()) return map;
  return nullptr;
}

void GameNavigation::OnclickBack() {
  // OpenMap gives null when no map is active, and the way back to the volume panel still works
  // then.
  if (Panel* map = OpenMap()) map->SetActive(false);
  LevelPanel->SetActive(false);
  NewVolume->SetActive(true);
  OnOffVolumeButtonOnServerInput();
  // Emitted last, so that listeners find the volume panel already showing and its buttons up to
  // date.
  Q_EMIT closed();
}

void GameNavigation::OnOffVolumeButtonOnServerInput() {
  // A volume that the configuration no longer has is hidden as well.
  Volume1_Button->SetVisible(gd_.tuning.IsVolume1Exist);
  Volume2_Button->SetVisible(gd_.tuning.IsVolume2Exist);
  Hatch_Cover_Button->SetVisible(gd_.tuning.IsVolume3Exist);
  ShowCovers();
}

// The path depends on the user name, so each user has covers of their own; volume 2 ends in
// "/Covers/volume2.png". Being static, it can be used without a navigation object.
QString GameNavigation::CoverPath(const QString& dataDir, const QString& userName, int volume) {
  return SafePath(dataDir + "/UserInfo", userName) + QStringLiteral("/Covers/volume%1.png").arg(volume);
}

void GameNavigation::ShowCovers() {
  Picture* covers[] = {Volume1_Img, Volume2_Img, Hatch_Cover_Img};
  for (int v = 0; v < 3; ++v) {
    const QString path = CoverPath(gd_.Persistentpath(), gd_.session.userName, v + 1);
    // A missing file sets an empty source, so a cover shown earlier, perhaps for another user,
    // does not stay.
    covers[v]->SetSource(QFileInfo::exists(path) ? QUrl::fromLocalFile(path).toString() : QString());
  }
}

}  // namespace km
