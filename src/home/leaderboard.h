#pragma once
// The leaderboard: its filters, the three kinds of request, the rows in both layouts and the cache
// that shows the last answer offline.

#include <QtQml/qqmlregistration.h>
#include <QHash>

#include "platform/behaviour.h"
#include "platform/json.h"
#include "platform/widgets.h"

namespace km {

class Device;
class GameData;
class Http;
class LeadOrientation;
class KeyValueStore;
class UpdatePrompts;
class startscript;

/// The leaderboard panel of the shell; it also opens over a level and holds its timer.
class Leaderboard : public Behaviour {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Owned by the shell")
  KM_WIDGET(Panel, leaderboardPanel)
  KM_WIDGET(Label, leadvolName)
  KM_WIDGET(Label, RankText)
  KM_WIDGET(Button, LevelFilterHeadingButton)
  KM_WIDGET(Button, RankFilterBtn)
  KM_WIDGET(Panel, filter)
  KM_WIDGET(Panel, portRankFilter)
  KM_WIDGET(Label, PortleadOrg)
  KM_WIDGET(Label, LandsLeadOrg)
  Q_PROPERTY(km::Rows* rows MEMBER rows CONSTANT)
  Q_PROPERTY(km::Rows* levelButtons MEMBER levelButtons CONSTANT)
  Q_PROPERTY(km::Rows* volumeOptions MEMBER volumeOptions CONSTANT)
  Q_PROPERTY(QStringList rankOptions READ rankOptions NOTIFY changed)
  // 1 upright, 2 turned: the layout the rows are shown in while the panel is open.
  KM_VALUE(int, leadmodenum, SetLeadmodenum, 1)

 public:
  /// Rows shown at most.
  static constexpr int kMaxRows = 200;
  /// Characters of a name in the narrow layout before it is cut.
  static constexpr int kShortName = 15;

  Leaderboard(Engine& engine, GameData& gd, KeyValueStore& store, Http& http, startscript& shell,
              UpdatePrompts& prompts, const Device& device, QString pictureFolder, QObject* parent);

  /// Opens the panel and asks for its opening filter, so it is never blank.
  Q_INVOKABLE void ShowLeaderboardPanel();
  Q_INVOKABLE void OnClickLeaderboardPanel();
  /// 0 for every game type, 1 to 3 for a volume.
  Q_INVOKABLE void OnclickVolumeSelection(int volnum);
  Q_INVOKABLE void leaderboard(const QString& LevelVal);
  void leaderboardForAllVolume(const QString& Leadvolume);
  /// A rank's rows replace those shown.
  Q_INVOKABLE void leaderboardForRank(const QString& Rank);
  void RefreshLeaderBoard();
  Q_INVOKABLE void OnClkLevelFilter();
  Q_INVOKABLE void OnClkRankFilter();
  /// Lists the volume options that exist; every game type only for the client firm.
  void ShowExistingVolInFilter();
  /// The player's organisation under the heading: upright with its caption in bold, turned plain.
  void ShowOrganisation(const QString& organisation);

  /// The name of the narrow layout: whole up to `kShortName` characters, else cut there and "...".
  /// A character is what the reader sees as one, so a name is never cut inside one.
  static QString ShortName(const QString& name);

  /// Follows a turn of the device; lying flat keeps the last layout.
  void RotateLead();
  void PortraitLead() { SetLeadmodenum(1); }
  LeadOrientation* orientationWatch() const { return Lo; }

  bool Busy() const { return IfOnceLead; }
  QStringList rankOptions() const;
  const QString& volumeFilter() const { return volume_filter; }

  /// Both layouts bind the same rows: position, names, credits, attempts, duration, picture, badge,
  /// and whether it is the player's own.
  Rows* const rows;
  Rows* const levelButtons;
  Rows* const volumeOptions;

 Q_SIGNALS:
  void changed();
  void levelTimerHeld(bool held);

 private:
  /// One row as the answer or the cache gives it.
  struct Entry {
    QString credits, badge, first, second, picture, attempts, duration, rank, level, volume, id;
  };
  void CreateLevelSelection(int volnum);
  /// Marks the volume option that the rows are of.
  void MarkVolume();
  void resetLevlText(int selLev);
  QString Body(const QString& level, const QString& rank, const QString& volume) const;
  Routine leaderboardAPI(QString body);
  /// The rows of an answer; nothing when it is not an object with a "leaderboard" list.
  std::optional<std::vector<Entry>> TakeRows(const Json& answer) const;
  void Cache(const std::vector<Entry>& entries);
  std::vector<Entry> FromCache() const;
  void populateList(const std::vector<Entry>& entries);
  void loadProfileImage(const QString& url);
  void SetPicture(const QString& url, const QString& file);

  GameData& gd_;
  KeyValueStore& store_;
  Http& http_;
  startscript& shell_;
  UpdatePrompts& prompts_;
  const Device& device_;
  LeadOrientation* const Lo;
  /// The last definite way the device was held: 0 upright, 1 turned right, 2 turned left.
  int LeadRotateVal = 0;
  QString pictureFolder_;
  QString volume_filter = QStringLiteral("All");
  QString tempLevelval = QStringLiteral("All");
  QString tempLeadrank, Leadrank;
  bool IfOnceLead = false;
  bool Isloaded = false;
  /// Each picture address is fetched once; both layouts show the file it became.
  QHash<QString, QString> pictures_;
};

}  // namespace km
