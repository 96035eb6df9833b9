#include "content/level_set_up.h"

#include <functional>
#include <stdexcept>

#include "state/level_play.h"
#include "state/tuning.h"
#include "voyage/built_in_levels.h"
#include "voyage/game_controller.h"
#include "voyage/target_object_random_selector.h"
#include "voyage/target_objects_controller.h"

namespace km {
namespace {

/// Where a player would tap a shape: a box's, capsule's or circle's centre, the middle of a line's or
/// polygon's points.
QPointF Middle(const HitShape& shape) {
  if (shape.points.empty()) return shape.offset;
  QPointF sum;
  for (QPointF p : shape.points) sum += p;
  return shape.offset + sum / double(shape.points.size());
}

/// Scales a package node into the photo's units. A hit area without children of its own is moved to
/// its first shape's middle, as the built-in levels place theirs: the review record keeps where each
/// hit area stands.
void ToPhotoUnits(Node& node, double k) {
  node.position *= k;
  node.spriteSize *= k;
  QPointF anchor;
  if (node.children().empty() && !node.shapes.empty() && node.rotation == 0 && node.scale == QPointF(1, 1))
    anchor = Middle(node.shapes.front());
  node.position += anchor * k;
  for (HitShape& shape : node.shapes) {
    shape.offset = (shape.offset - anchor) * k;
    shape.size *= k;
    shape.radius *= k;
    for (QPointF& p : shape.points) p *= k;
  }
  for (const auto& child : node.children()) ToPhotoUnits(*child, k);
}

}  // namespace

QString QuestionKey(int volume, int level, int n) {
  const QString number = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
  return volume == 2 ? QStringLiteral("KMKV2L%1_Q%2").arg(level).arg(number)
                     : QStringLiteral("QDRL0%1Q_Q%2").arg(level).arg(number);
}

namespace {

/// The common start of both set-ups: the level object on the photo as "level_<l>" in the photo's
/// units, and each question's group, photo and second photo. `sprite(i)` names question i's photo.
/// Returns the number of questions.
int PlaceLevelObject(LoadedLevel& loaded, TargetObjectsController& toc, const QStringList& review,
                     const std::function<QString(int)>& sprite) {
  if (!loaded.levelObject) throw std::runtime_error("the package has no level object");
  toc.SearchArea = std::make_unique<Node>(QStringLiteral("SearchArea"));
  toc.SearchArea->spriteSize = QSizeF(kPhotoWidth, kPhotoHeight);
  std::unique_ptr<Node> object = std::move(loaded.levelObject);
  object->name = QStringLiteral("level_%1").arg(loaded.level);
  object->position = {};
  object->rotation = 0;
  Node* levelObject = toc.SearchArea->Add(std::move(object));
  const int n = int(levelObject->children().size());
  for (int i = 0; i < n; ++i) {
    Node& group = *levelObject->children()[std::size_t(i)];
    const QString name = sprite(i);
    // The package keeps its pictures at 100 pixels a unit; the photo is a fixed size in world units.
    const auto place = [&](Node& node, const QString& picture) {
      if (picture.isEmpty() || !loaded.pictures || !loaded.pictures->Has(picture))
        throw std::runtime_error("question " + std::to_string(i + 1) + " has no picture");
      ToPhotoUnits(node, kPhotoWidth / (loaded.pictures->Size(picture).width() / 100.0));
    };
    // Each variant of a question is in the units of its own picture, which becomes the question's
    // photo once it is drawn; until then the first stands for the question.
    const std::vector<Node*> variants = TargetObjectRandomSelector(group).Variants();
    if (variants.empty()) place(group, name);
    for (Node* variant : variants) {
      place(*variant, variant->sprite);
      variant->sprite = QStringLiteral("image://level/") + variant->sprite;
    }
    toc.ansCol.push_back(&group);
    toc.quesSprite.append(variants.empty() ? QStringLiteral("image://level/") + name
                                           : variants.front()->sprite);
    if (!review.isEmpty())
      toc.quesSpriteR.append(review.value(i).isEmpty() ? QString()
                                                       : QStringLiteral("image://level/") + review[i]);
  }
  return n;
}

/// One question of a tap level into the controllers' per-question lists, under its key.
template <class Question>
void AppendQuestion(TargetObjectsController& toc, GameController& gc, Node& group, const QString& key,
                    const Question& q, int defects, int type) {
  group.name = key;
  toc.targetDataList.append(key);
  toc.View.append(q.View);
  gc.Defects.append(defects);
  gc.GameType.append(type);
  gc.Titles.append(q.quesTitle);
  gc.FirstHint.append(q.FirstHint);
  gc.SecondHint.append(q.SecondHint);
  gc.Answer.append(q.Answer);
}

}  // namespace

void IntegratVol2AssetBundle(LoadedLevel& loaded, LevelInPlay& level, const Tuning& tuning,
                             TargetObjectsController& toc, GameController& gc) {
  const QStringList sprites = loaded.lists[QStringLiteral("quesSprite")];
  const int n = PlaceLevelObject(loaded, toc, loaded.lists[QStringLiteral("quesSpriteR")],
                                 [&](int i) { return sprites.value(i); });
  for (int i = 0; i < n; ++i) {
    const QueData& q = loaded.questions[std::size_t(i)];
    AppendQuestion(toc, gc, *toc.ansCol[std::size_t(i)], QuestionKey(loaded.volume, loaded.level, i + 1), q,
                   q.Defects, q.GameType);
  }
  // Every entry of the file counts towards the marks, also those beyond the level's questions.
  int defects = 0;
  for (const QueData& q : loaded.questions) defects += q.Defects;
  const int g = tuning.GlobalIndex(loaded.volume, loaded.level);
  level.numberOfQuestions = n;
  level.TotalScore = float(defects * tuning.max_mark_question.value(g));
  level.PassingScore = level.TotalScore * float(tuning.PassingPercentage.value(g)) / 100.0f;
}

void IntegrateVol3SameQueType(LoadedLevel& loaded, LevelInPlay& level, const Tuning& tuning,
                              TargetObjectsController& toc, GameController& gc) {
  // Each question's pictures are a list of their own; the photo is the first.
  const auto set = [&](int i) { return loaded.lists[QStringLiteral("QueImages_%1").arg(i + 1)]; };
  const int n = PlaceLevelObject(loaded, toc, loaded.lists[QStringLiteral("quesSpriteR")],
                                 [&](int i) { return set(i).value(0); });
  const Volume3_Lev* record = tuning.Vol3Level(loaded.level);
  level.TotalScore = 0;
  for (int i = 0; i < n; ++i) {
    const QueDataOfDefects& q = loaded.defectQuestions[std::size_t(i)];
    // The question's id is its key in the answer records and the key of its hit areas.
    AppendQuestion(toc, gc, *toc.ansCol[std::size_t(i)], q.ques_id, q, q.totalDrags, q.quesType);
    // Only the tap types carry marks.
    if (q.quesType >= 1 && q.quesType <= 4) {
      const Volume3_Lev_question_type* type = tuning.Vol3Type(loaded.level, q.quesType);
      level.TotalScore += float(q.totalDrags * (type ? type->max_mark_per_defect : 0));
    }
  }
  level.numberOfQuestions = n;
  level.PassingScore = level.TotalScore * float(record ? record->pass_percentage : 0) / 100.0f;
}

}  // namespace km
