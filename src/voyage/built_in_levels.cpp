#include "voyage/built_in_levels.h"

#include <QFile>

#include "platform/json.h"
#include "platform/log.h"
#include "state/level_play.h"
#include "state/tuning.h"
#include "voyage/game_controller.h"
#include "voyage/target_objects_controller.h"

namespace km {
namespace {

struct Question {
  const char* area;
  const char* variant;
  const char* title;
  const char* first;
  const char* second;
  const char* answer;
};

const Question kLevel1[] = {
    {"fire_station", "wedged-door", "", "Look at what should close by itself.", "The foot of the door.",
     "The fire door is wedged open. A fire door must close by itself, or fire and smoke spread between "
     "spaces."},
    {"engine_room", "cracked-gauge", "", "Check the instruments.", "One of the dials.",
     "The pressure gauge has a cracked glass. A gauge that cannot be read must be renewed before the system "
     "runs."},
    {"galley", "all", "Fire risks in the galley", "Grease, power and fire-fighting gear.",
     "Above the range, along the wall, beside the door.",
     "Grease in the hood can catch fire, a frayed cable can spark, and the fire blanket must hang in its "
     "place."},
};

const Question kLevel2[] = {
    {"pilot_ladder", "broken-step", "", "Look at the steps of the ladder.", "",
     "A step of the pilot ladder is broken. A pilot may fall; the ladder must be replaced before use."},
    {"hatch_coaming", "torn-packing", "", "Look at the seal of the hatch.", "The rubber packing.",
     "The hatch packing is torn. Water reaches the hold through it; the packing must be renewed."},
    {"mooring_deck", "all", "The mooring deck", "Lines, winch and bitts.", "Look low and at the brake.",
     "A frayed line can part under load, a worn brake cannot hold the drum, and a wasted bitt base can tear "
     "out."},
};

double Scale(const Json& hit, const char* key, double k) { return hit.value(key, 0.0) * k; }

}  // namespace

std::unique_ptr<Node> ReadHitAreas(const QString& jsonPath, const QString& groupName, int* view) {
  QFile file(jsonPath);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const auto doc = ParseJson(file.readAll().toStdString());
  if (!doc || !doc->is_object()) return nullptr;
  const double w = doc->value("width", 1080.0), h = doc->value("height", 1728.0);
  const double k = kPhotoWidth / w;
  if (view) *view = doc->value("view", 0);
  const auto toLocal = [&](double x, double y) { return QPointF((x - w / 2) * k, (h / 2 - y) * k); };
  auto group = std::make_unique<Node>(groupName);
  int n = 0;
  for (const Json& hit : doc->value("hits", Json::array())) {
    auto area = std::make_unique<Node>(QStringLiteral("hit-%1").arg(++n));
    HitShape shape;
    const std::string kind = hit.value("shape", "");
    if (kind == "box" || kind == "capsule") {
      area->position = toLocal(hit.value("x", 0.0), hit.value("y", 0.0));
      area->rotation = -hit.value("angle", 0.0);  // clockwise on the picture is negative in world terms
      shape.kind = kind == "box" ? HitShape::Kind::Box : HitShape::Kind::Capsule;
      shape.size = QSizeF(Scale(hit, "width", k), Scale(hit, "height", k));
      shape.direction = shape.size.height() >= shape.size.width() ? HitShape::Direction::Vertical
                                                                  : HitShape::Direction::Horizontal;
    } else if (kind == "circle") {
      area->position = toLocal(hit.value("x", 0.0), hit.value("y", 0.0));
      shape.kind = HitShape::Kind::Circle;
      shape.radius = Scale(hit, "radius", k);
    } else if (kind == "edge" || kind == "polygon") {
      Json points = hit.value("points", Json::array());
      if (kind == "polygon") {
        const Json paths = hit.value("paths", Json::array());
        points = paths.is_array() && !paths.empty() ? paths[0] : Json::array();
      }
      shape.kind = kind == "edge" ? HitShape::Kind::Edge : HitShape::Kind::Polygon;
      shape.radius = Scale(hit, "radius", k);
      for (const Json& p : points)
        if (p.is_array() && p.size() == 2)
          shape.points.push_back(toLocal(p[0].get<double>(), p[1].get<double>()));
    } else {
      continue;
    }
    area->shapes.push_back(shape);
    group->Add(std::move(area));
  }
  return group;
}

bool LoadPrefab(const QString& picturesDir, LevelInPlay& level, const Tuning& tuning,
                TargetObjectsController& toc, GameController& gc) {
  if (level.selectedVol != 1 || (level.selectedLev != 1 && level.selectedLev != 2)) return false;
  const auto& questions = level.selectedLev == 1 ? kLevel1 : kLevel2;
  toc.SearchArea = std::make_unique<Node>(QStringLiteral("SearchArea"));
  toc.SearchArea->spriteSize = QSizeF(kPhotoWidth, kPhotoHeight);
  Node* levelObject = toc.SearchArea->Add(QStringLiteral("level_%1").arg(level.selectedLev));
  int n = 0;
  for (const Question& q : questions) {
    ++n;
    // Question keys of a built-in level: "QDRL0" + level + "Q_Q" + two digits.
    const QString key = QStringLiteral("QDRL0%1Q_Q%2").arg(level.selectedLev).arg(n, 2, 10, QLatin1Char('0'));
    const QString base =
        QStringLiteral("%1/%2/%3").arg(picturesDir, QLatin1String(q.area), QLatin1String(q.variant));
    int view = 0;
    auto group = ReadHitAreas(base + QStringLiteral(".json"), key, &view);
    if (!group || group->children().empty()) {
      LogError(("built-in level picture missing: " + base).toStdString());
      return false;
    }
    const int defects = int(group->children().size());
    toc.ansCol.push_back(levelObject->Add(std::move(group)));
    toc.quesSprite.append(base + QStringLiteral(".png"));
    toc.targetDataList.append(key);
    toc.View.append(view);
    gc.Defects.append(defects);
    gc.GameType.append(0);  // built-in levels report game type 0 for every question
    gc.Titles.append(QString::fromUtf8(q.title));
    gc.FirstHint.append(QString::fromUtf8(q.first));
    gc.SecondHint.append(QString::fromUtf8(q.second));
    gc.Answer.append(QString::fromUtf8(q.answer));
  }
  level.numberOfQuestions = n;
  const int i = level.selectedLev - 1;
  // Marks are per question here, as the level start counts them.
  level.TotalScore = float(n * tuning.max_mark_question.value(i));
  level.PassingScore = level.TotalScore * float(tuning.PassingPercentage.value(i)) / 100.0f;
  return true;
}

}  // namespace km
