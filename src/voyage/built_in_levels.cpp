/*
 * Builds the two built-in levels of Volume 1 from the question tables below and the picture files
 * on disk. LoadPrefab walks the table of the chosen level, has ReadHitAreas turn each picture's
 * JSON into a node of hit areas, and appends one entry per question to the parallel lists of the
 * target and game controllers. The number of areas read becomes the question's defect count. The
 * nodes go under SearchArea, and once every question has loaded, the level gets its question
 * count, total and passing score.
 */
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

// One row of a level table. area and variant name the folder and file stem of the picture and its
// JSON, so they must match the names on disk. The defect count comes from the JSON, so a title
// such as "Find two defects" has to be kept in step with it by hand.
struct Question {
  const char* area;
  const char* variant;
  const char* title;
  const char* first;
  const char* second;
  const char* answer;
};

// Level 1 starts with one plain finding per picture and ends with two in one; level 2 asks for smaller
// findings, one fault in several places and several faults in one picture.
const Question kLevel1[] = {
    {"pilot_ladder", "missing-lifebuoy", "", "Look for the gear kept ready where the pilot boards.",
     "A bracket by the rail is empty.",
     "The lifebuoy is missing from its bracket at the boarding point. A lifebuoy with its self-igniting "
     "light "
     "must be at hand whenever a pilot comes aboard, so that anyone who falls between ladder and boat can be "
     "reached at once."},
    {"mooring_deck", "wasted-bitt-base", "", "Look at where the bitts meet the deck.",
     "Rust has eaten the steel at their foot.",
     "The base of the bitts is badly wasted by rust. The bitts take the whole pull of the mooring lines, and "
     "a weakened base can tear out of the deck under load; it must be gauged and repaired before they are "
     "used again."},
    {"cargo_hold", "holed-hopper", "", "Look at the sloping plates at the foot of the hold.",
     "The steel is no longer whole.",
     "The hopper plate is holed by corrosion. Behind it is a ballast tank: ballast water can flood the "
     "cargo, "
     "or cargo can get into the tank. The hole must be reported and repaired before loading."},
    {"bridge", "missing-signal-lamp", "", "Look around the wheelhouse windows.",
     "A bracket has lost what it holds; only its cable hangs there.",
     "The daylight signalling lamp is missing from its bracket. The ship needs it to signal other ships and "
     "the shore by light when the radio fails; it must be in place, with its lamp and its power, ready to "
     "use."},
    {"bunker_manifold", "no-spill-kit", "", "Look around the bunker station for its clean-up gear.",
     "A stand on deck is empty.",
     "The spill kit is gone; only a clean patch and an open strap are left. Absorbent, scoops and an empty "
     "drum must be at the manifold before bunkering starts, so that a small spill is cleaned up before it "
     "reaches the sea."},
    {"hatch_coaming", "missing-washer", "", "Look at the cleats along the cover skirt.",
     "One cleat is not like the others.",
     "A cleat has lost its rubber washer, so its rod hangs slack. The washer lets the cleat press the cover "
     "evenly down on its packing; without it the cover can lift in a seaway. A new washer must be fitted and "
     "the cleat set up again."},
    {"hatch_top", "torn-joint-packing", "", "Look along the joint between the cover panels.",
     "Something has come out of its channel.",
     "A length of rubber packing has been torn out of the cross joint and lies across it. Without it the "
     "joint between the panels is open to rain and spray, and the cargo below gets wet; the packing must be "
     "renewed and the joint hose-tested."},
    {"hatch_coaming", "torn-packing+wasted-coaming", "Find two defects",
     "Look at the seal under the cover and at the coaming wall.", "Rubber and steel have both failed.",
     "The hatch packing is torn and the coaming plate is rusted through. The packing keeps the sea out at "
     "the cover and the coaming carries it; either one lets water into the hold, and both must be repaired "
     "before the ship sails loaded."},
};

// Must have as many rows as the table of level 1, eight now: LoadPrefab picks between the two in a
// conditional expression, and the result can be walked by a range-for only when both arrays have
// the same length. Row order sets the question numbers.
const Question kLevel2[] = {
    {"bridge", "compass-bubble", "", "Check the instruments by the helm.", "Look into the magnetic compass.",
     "The magnetic compass has a large bubble. A bubble makes the card swing and read wrongly, and this "
     "compass is the heading the ship steers by when the electronics fail; the liquid must be topped up or "
     "the bowl sent ashore for repair."},
    {"cargo_hold", "open-bilge-well", "", "Look at the tank top at the foot of the hold.",
     "A cover has gone from the floor.",
     "A bilge well is open, its cover gone and cargo lying in it. The well must be covered and its strainer "
     "clear, or cargo chokes the bilge line and water in the hold cannot be pumped out."},
    {"bunker_manifold", "leaking-valve-gland", "", "Look closely at the manifold valves.",
     "One spindle is wet and dark below it.",
     "A manifold valve is weeping oil at its gland. Under pump pressure the weep grows into a spray; the "
     "gland must be tightened or repacked before bunkering starts."},
    {"hatch_coaming", "cracked-stay", "", "Look at the steel that braces the coaming.",
     "A fine dark line with rust running from it.",
     "A coaming stay is cracked. The stays hold the coaming upright against the weight of the covers and the "
     "seas that strike it; a crack grows with every passage, so it must be reported and repaired."},
    {"hatch_coaming", "missing-washers", "One fault, more than one place",
     "Look at each cleat along the skirt.", "Compare the cleats with one another.",
     "Two cleats have lost their rubber washers, so their rods hang slack. Every cleat must press the cover "
     "down evenly on its packing, or the cover lifts and leaks in a seaway; each washer must be renewed."},
    {"bridge", "cracked-window+broken-chart-lamp", "Find two defects",
     "Look at the windows and at the chart table.", "One pane is not whole, and one lamp gives no light.",
     "A wheelhouse window is cracked and the chart lamp is broken. The cracked pane spoils the lookout and "
     "can give way to a sea; without the chart lamp the charts cannot be read at night. Both must be "
     "repaired."},
    {"bunker_manifold", "loose-blank-flange+open-tray-drain", "Find two defects",
     "Look at the blank flanges and the drip tray below them.",
     "Count the bolts, and see where the tray drains.",
     "A blank flange is held by too few bolts and the drip tray's drain is open. The blank can leak under "
     "pressure, and an open tray lets the leak run onto the deck and over the side; every bolt must be in "
     "and "
     "the drain plugged before bunkering."},
    {"pilot_ladder", "all", "Find three defects", "Look at the ladder from top to bottom, and around it.",
     "Steps, side ropes and the gear at the rail.",
     "A step is broken, a side rope is chafed and the lifebuoy is missing. The pilot trusts every step and "
     "both ropes with his full weight, and needs help at hand if he falls; the ladder must not be used until "
     "it is renewed and the lifebuoy back."},
};

double Scale(const Json& hit, const char* key, double k) { return hit.value(key, 0.0) * k; }

}  // namespace

// Gives null when the file can't be opened or doesn't hold a JSON object, and a group without
// children when no hit is usable. view may be null; otherwise it is written once the file has
// parsed, even if the group then stays empty.
std::unique_ptr<Node> ReadHitAreas(const QString& jsonPath, const QString& groupName, int* view) {
  QFile file(jsonPath);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const auto doc = ParseJson(file.readAll().toStdString());
  if (!doc || !doc->is_object()) return nullptr;
  const double w = doc->value("width", 1080.0), h = doc->value("height", 1728.0);
  // One factor, taken from the width, serves both axes, so circles stay round and angles hold.
  const double k = kPhotoWidth / w;
  if (view) *view = doc->value("view", 0);
  // Moves the origin from the top left corner to the centre and turns y upwards. At 1080 by 1728,
  // pixel (540, 864) becomes (0, 0) and pixel (0, 0) becomes (-540k, 864k).
  const auto toLocal = [&](double x, double y) { return QPointF((x - w / 2) * k, (h / 2 - y) * k); };
  auto group = std::make_unique<Node>(groupName);
  int n = 0;
  for (const Json& hit : doc->value("hits", Json::array())) {
    // The number is the hit's place in the file, counted before its shape is known: if the second
    // of three is skipped, the names are hit-1 and hit-3.
    auto area = std::make_unique<Node>(QStringLiteral("hit-%1").arg(++n));
    HitShape shape;
    const std::string kind = hit.value("shape", "");
    if (kind == "box" || kind == "capsule") {
      area->position = toLocal(hit.value("x", 0.0), hit.value("y", 0.0));
      area->rotation = -hit.value("angle", 0.0);  // clockwise on the picture is negative in world terms
      shape.kind = kind == "box" ? HitShape::Kind::Box : HitShape::Kind::Capsule;
      shape.size = QSizeF(Scale(hit, "width", k), Scale(hit, "height", k));
      // The longer side sets the axis: 30 by 80 is vertical, 80 by 30 horizontal, and equal sides
      // count as vertical.
      shape.direction = shape.size.height() >= shape.size.width() ? HitShape::Direction::Vertical
                                                                  : HitShape::Direction::Horizontal;
    } else if (kind == "circle") {
      area->position = toLocal(hit.value("x", 0.0), hit.value("y", 0.0));
      shape.kind = HitShape::Kind::Circle;
      shape.radius = Scale(hit, "radius", k);
    } else if (kind == "edge" || kind == "polygon") {
      // These shapes leave the area's own position alone, as each point already carries its full
      // offset from the picture's centre.
      Json points = hit.value("points", Json::array());
      if (kind == "polygon") {
        // A polygon's outline is the first of its paths; with no path it has no points.
        const Json paths = hit.value("paths", Json::array());
        points = paths.is_array() && !paths.empty() ? paths[0] : Json::array();
      }
      shape.kind = kind == "edge" ? HitShape::Kind::Edge : HitShape::Kind::Polygon;
      shape.radius = Scale(hit, "radius", k);
      for (const Json& p : points)
        if (p.is_array() && p.size() == 2)
          shape.points.push_back(toLocal(p[0].get<double>(), p[1].get<double>()));
    } else {
      // An unknown shape drops its area here, before it joins the group, so it never counts as a
      // defect.
      continue;
    }
    area->shapes.push_back(shape);
    group->Add(std::move(area));
  }
  return group;
}

// False for any level but the first two of Volume 1, with nothing touched, and false as soon as
// one question fails to load. In the second case the entries of earlier questions stay in the
// lists, and the level's count and scores are not set. The lists are only appended to, so an index
// means the same question in each of them only if they start equally long.
bool LoadPrefab(const QString& picturesDir, LevelInPlay& level, const Tuning& tuning,
                TargetObjectsController& toc, GameController& gc) {
  if (level.selectedVol != 1 || (level.selectedLev != 1 && level.selectedLev != 2)) return false;
  const auto& questions = level.selectedLev == 1 ? kLevel1 : kLevel2;
  toc.SearchArea = std::make_unique<Node>(QStringLiteral("SearchArea"));
  toc.SearchArea->spriteSize = QSizeF(kPhotoWidth, kPhotoHeight);
  Node* levelObject = toc.SearchArea->Add(QStringLiteral("level_%1").arg(level.selectedLev));
  int n = 0;
  for (const Question& q : questions) {
    // Counted before the key is made, so numbering starts at 1: the third question of level 2 is
    // QDRL02Q_Q03.
    ++n;
    // Question keys of a built-in level: "QDRL0" + level + "Q_Q" + two digits.
    const QString key = QStringLiteral("QDRL0%1Q_Q%2").arg(level.selectedLev).arg(n, 2, 10, QLatin1Char('0'));
    // The three-argument form fills the places in one pass, so a percent sign in picturesDir is
    // not taken for a place marker. The first row of level 2 gives
    // picturesDir/bridge/compass-bubble, to which .json and .png are added.
    const QString base =
        QStringLiteral("%1/%2/%3").arg(picturesDir, QLatin1String(q.area), QLatin1String(q.variant));
    int view = 0;
    auto group = ReadHitAreas(base + QStringLiteral(".json"), key, &view);
    // A picture with no usable hit is refused like a missing one, since its question would have
    // nothing to find.
    if (!group || group->children().empty()) {
      LogError(("built-in level picture missing: " + base).toStdString());
      return false;
    }
    // Has to be counted before the move below, which hands the group to levelObject and leaves
    // this pointer null.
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
  // Works on the total just set, so it must come after it. Eight questions at 10 marks with 70
  // percent to pass give 80 * 70 / 100 = 56.
  level.PassingScore = level.TotalScore * float(tuning.PassingPercentage.value(i)) / 100.0f;
  return true;
}

}  // namespace km
