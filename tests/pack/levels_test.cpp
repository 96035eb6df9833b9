// Every level the build packs, read back the way the game reads it: each question has its texts and its
// pictures; on each picture a question may be played on, every place to find can be tapped on its own,
// is a fingertip wide and lies clear of the picture's edge; every tag of the course has its slot, every
// hotspot group and arrow is there.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "../content/content_fixture.h"
#include "../voyage/voyage_fixture.h"
#include "hatchcover/question_data.h"
#include "state/volume3.h"
#include "voyage/built_in_levels.h"
#include "voyage/target_object_random_selector.h"

namespace km {
namespace {

constexpr double kFingertip = 1.46;  // units of a packed level: the narrowest hit area a finger finds
constexpr double kMargin = 0.07;     // of each side: the edge the layouts may cover

struct Bounds {
  double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
  void Add(QPointF p, double grow = 0) {
    left = std::min(left, p.x() - grow), right = std::max(right, p.x() + grow);
    bottom = std::min(bottom, p.y() - grow), top = std::max(top, p.y() + grow);
  }
};

Bounds BoundsOf(const HitShape& s) {
  Bounds b;
  switch (s.kind) {
    case HitShape::Kind::Box:
    case HitShape::Kind::Capsule:
      b.Add(s.offset - QPointF(s.size.width() / 2, s.size.height() / 2));
      b.Add(s.offset + QPointF(s.size.width() / 2, s.size.height() / 2));
      break;
    case HitShape::Kind::Circle:
      b.Add(s.offset, s.radius);
      break;
    case HitShape::Kind::Edge:
    case HitShape::Kind::Polygon:
      for (QPointF p : s.points) b.Add(s.offset + p, s.kind == HitShape::Kind::Edge ? s.radius : 0);
      break;
  }
  return b;
}

/// The narrowest the shape is across, in any direction.
double Narrowest(const HitShape& s) {
  switch (s.kind) {
    case HitShape::Kind::Box:
    case HitShape::Kind::Capsule:
      return std::min(s.size.width(), s.size.height());
    case HitShape::Kind::Circle:
    case HitShape::Kind::Edge:
      return 2 * s.radius;
    case HitShape::Kind::Polygon:
      break;
  }
  // A polygon's width is least across one of its sides: the farthest corner from that side's line.
  double least = 1e9;
  const auto& p = s.points;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const QPointF a = p[i], d = p[(i + 1) % p.size()] - a;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0) continue;
    double far = 0;
    for (QPointF q : p) far = std::max(far, std::abs(d.x() * (q - a).y() - d.y() * (q - a).x()) / length);
    least = std::min(least, far);
  }
  return least;
}

/// A point well inside the shape, where a player would tap.
QPointF Middle(const HitShape& s) {
  if (s.kind == HitShape::Kind::Edge) return s.offset + (s.points[0] + s.points[1]) / 2;
  if (s.kind != HitShape::Kind::Polygon) return s.offset;
  QPointF sum;
  for (QPointF q : s.points) sum += q;
  return s.offset + sum / double(s.points.size());
}

/// The places to find of one tap question: the group itself when it has no children, else each child.
/// Each is a fingertip wide, clear of the edge, and a tap in its middle finds it and no other. A packed
/// level has a unit of 100 pixels; a built-in one has its own.
void CheckTargets(const Node& group, int defects, bool places, QSize pixels, double unitsPerPixel = 0.01) {
  std::vector<const Node*> targets;
  for (const auto& child : group.children()) targets.push_back(child.get());
  if (targets.empty()) targets.push_back(&group);
  if (places) {
    EXPECT_GE(defects, 2);
    EXPECT_GE(int(targets.size()), defects);
  } else {
    EXPECT_EQ(int(targets.size()), defects);
  }
  const double w = pixels.width() * unitsPerPixel, h = pixels.height() * unitsPerPixel;
  for (const Node* target : targets) {
    SCOPED_TRACE(target->name.toStdString());
    ASSERT_FALSE(target->shapes.empty());
    for (const HitShape& shape : target->shapes) {
      const Bounds b = BoundsOf(shape);
      EXPECT_GE(b.left, -w / 2 + kMargin * w);
      EXPECT_LE(b.right, w / 2 - kMargin * w);
      EXPECT_GE(b.bottom, -h / 2 + kMargin * h);
      EXPECT_LE(b.top, h / 2 - kMargin * h);
      EXPECT_GE(Narrowest(shape), (kFingertip - 0.01) * unitsPerPixel * 100);
      const QPointF tap = target->ToWorld(Middle(shape));
      EXPECT_TRUE(target->OverlapPoint(tap));
      for (const Node* other : targets) {
        if (other != target) {
          EXPECT_FALSE(other->OverlapPoint(tap)) << other->name.toStdString();
        }
      }
    }
  }
}

/// A level's archive opened as the game opens it: its package and its quiz data.
struct OpenedLevel {
  QTemporaryDir dir;
  PackageReader package;
  std::optional<PackageObject> object, arrows;
  Json quiz;

  void Open(int volume, int level) {
    const QString archive =
        QStringLiteral(KEELMARK_LEVELS_DIR "/") + ContentNames::ArchiveName(volume, level);
    ASSERT_TRUE(QFileInfo::exists(archive)) << archive.toStdString();
    ASSERT_FALSE(zip::ExtractAll(archive, dir.path(), std::string(content_defaults::kArchivePassword)));
    const QString folder = dir.path() + "/" + ContentNames::FolderName(volume, level);
    ASSERT_FALSE(package_cipher::DecryptFile(folder + "/" + ContentNames::PackageName(volume, level),
                                             dir.path() + "/plain", content_defaults::kPackageKeyText));
    ASSERT_FALSE(package.Open(dir.path() + "/plain"));
    const ContentNames names(QString(), volume, level);
    object = package.LoadObject(names.colliderString);
    ASSERT_TRUE(object);
    if (!names.ArrowName().isEmpty()) arrows = package.LoadObject(names.ArrowName());
    quiz = ReadQuizFile(folder + "/" + ContentNames::QuizName(volume, level), test::FileCipher());
  }

  QSize Picture(const QString& name) {
    PackageReader::Picture picture;
    EXPECT_FALSE(package.ReadPicture(name, picture)) << name.toStdString();
    return picture.size;
  }
};

std::string LevelName(int volume, int level) {
  return "V" + std::to_string(volume) + "L" + std::to_string(level);
}

struct PackedLevel : testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PackedLevel, EveryQuestionCanBeAnswered) {
  const auto [volume, level] = GetParam();
  OpenedLevel opened;
  ASSERT_NO_FATAL_FAILURE(opened.Open(volume, level));
  const auto quiz = ReadQueData(opened.quiz);
  const auto& groups = opened.object->root->children();
  const QStringList sprites = opened.object->lists.at("quesSprite");
  const auto second = opened.object->lists.find("quesSpriteR");
  ASSERT_GE(groups.size(), 5u);
  ASSERT_GE(quiz.size(), groups.size());
  ASSERT_GE(sprites.size(), qsizetype(groups.size()));

  for (std::size_t i = 0; i < groups.size(); ++i) {
    SCOPED_TRACE(LevelName(volume, level) + " question " + std::to_string(i + 1) + " (" +
                 quiz[i].NameofImage.toStdString() + ")");
    const QueData& q = quiz[i];
    EXPECT_FALSE(q.FirstHint.isEmpty());
    EXPECT_FALSE(q.SecondHint.isEmpty());
    EXPECT_FALSE(q.Answer.isEmpty());
    EXPECT_TRUE(q.View == 0 || q.View == 1);
    EXPECT_TRUE(q.GameType == 0 || q.GameType == 4);
    const QSize pixels = opened.Picture(sprites[qsizetype(i)]);
    if (second != opened.object->lists.end() && !second->second.value(qsizetype(i)).isEmpty())
      opened.Picture(second->second[qsizetype(i)]);
    // A question of several variants is played on any one of them.
    const auto variants = TargetObjectRandomSelector(*groups[i]).Variants();
    if (variants.empty()) CheckTargets(*groups[i], q.Defects, q.GameType == 4, pixels);
    for (const Node* variant : variants)
      CheckTargets(*variant, q.Defects, q.GameType == 4, opened.Picture(variant->sprite));
  }
}

INSTANTIATE_TEST_SUITE_P(VolumesOneAndTwo, PackedLevel,
                         testing::Values(std::pair{1, 3}, std::pair{1, 4}, std::pair{1, 5}, std::pair{2, 1},
                                         std::pair{2, 2}, std::pair{2, 3}, std::pair{2, 4}, std::pair{2, 5}),
                         [](const auto& info) { return LevelName(info.param.first, info.param.second); });

/// Volume 1 levels 1 and 2, built into the game: eight questions each from the rendered pictures, every
/// defect findable, a title wherever there is more than one.
struct BuiltInLevel : testing::TestWithParam<int> {};

TEST_P(BuiltInLevel, EveryQuestionCanBeAnswered) {
  VoyageFixture ground;
  LevelInPlay& level = ground.state.level;
  level.selectedVol = 1;
  level.selectedLev = GetParam();
  ASSERT_TRUE(
      LoadPrefab(QStringLiteral(KEELMARK_PICTURES_DIR), level, ground.state.tuning, *ground.toc, *ground.gc));
  ASSERT_EQ(level.numberOfQuestions, 8);
  const GameController& gc = *ground.gc;
  QSet<QString> pictures;
  for (int i = 0; i < level.numberOfQuestions; ++i) {
    const QString sprite = ground.toc->quesSprite[i];
    SCOPED_TRACE(LevelName(1, level.selectedLev) + " question " + std::to_string(i + 1) + " (" +
                 sprite.toStdString() + ")");
    EXPECT_FALSE(gc.FirstHint[i].isEmpty());
    EXPECT_FALSE(gc.SecondHint[i].isEmpty());
    EXPECT_FALSE(gc.Answer[i].isEmpty());
    EXPECT_EQ(gc.Titles[i].isEmpty(), gc.Defects[i] == 1);
    EXPECT_FALSE(pictures.contains(sprite)) << "the same picture twice";
    pictures.insert(sprite);
    const QSize pixels = QImageReader(sprite).size();
    EXPECT_EQ(pixels, QSize(1080, 1728));
    CheckTargets(*ground.toc->ansCol[std::size_t(i)], gc.Defects[i], false, pixels, kPhotoWidth / 1080);
  }
}

INSTANTIATE_TEST_SUITE_P(VolumeOne, BuiltInLevel, testing::Values(1, 2),
                         [](const auto& info) { return LevelName(1, info.param); });

/// The course's levels: the drag levels read by the course's own reader, which refuses what it cannot
/// play, and every tag, slot, hotspot group and arrow checked; the tap levels as the voyage reads them.
struct PackedCourseLevel : testing::TestWithParam<int> {};

TEST_P(PackedCourseLevel, EveryQuestionCanBeAnswered) {
  const int level = GetParam();
  OpenedLevel opened;
  ASSERT_NO_FATAL_FAILURE(opened.Open(3, level));
  const Node& root = *opened.object->root;
  const auto& lists = opened.object->lists;
  HatchCoverQueData data;
  for (int i = 1; lists.count(QStringLiteral("QueImages_%1").arg(i)); ++i)
    data.QueImages.append({lists.at(QStringLiteral("QueImages_%1").arg(i)), {}});
  ASSERT_GE(data.QueImages.size(), 4);
  for (const auto& set : data.QueImages)
    for (const QString& picture : set.queSprites) opened.Picture(picture);

  if (level == 4 || level == 5 || level == 6 || level == 7 || level == 9) {
    const auto quiz = ReadQueDataOfDefects(opened.quiz);
    ASSERT_EQ(quiz.size(), root.children().size());
    ASSERT_EQ(qsizetype(quiz.size()), data.QueImages.size());
    for (std::size_t i = 0; i < quiz.size(); ++i) {
      SCOPED_TRACE(LevelName(3, level) + " question " + std::to_string(i + 1) + " (" +
                   quiz[i].NameofImage.toStdString() + ")");
      const QueDataOfDefects& q = quiz[i];
      EXPECT_FALSE(q.FirstHint.isEmpty());
      EXPECT_FALSE(q.Answer.isEmpty());
      EXPECT_TRUE(q.quesType >= 1 && q.quesType <= 4);
      EXPECT_EQ(root.children()[i]->name, q.ques_id);
      const auto variants = TargetObjectRandomSelector(*root.children()[i]).Variants();
      if (variants.empty())
        CheckTargets(*root.children()[i], q.totalDrags, q.quesType >= 3,
                     opened.Picture(data.QueImages[qsizetype(i)].queSprites.value(0)));
      for (const Node* variant : variants)
        CheckTargets(*variant, q.totalDrags, q.quesType >= 3, opened.Picture(variant->sprite));
    }
    return;
  }

  data.SetImagesAndHotspot(&root, level);
  data.SetArrows(opened.arrows ? opened.arrows->root.get() : nullptr);
  Volume3_Lev tuning;
  tuning.pass_percentage = 60;
  std::mt19937 random;
  ASSERT_NO_THROW(data.ReadEntries(opened.quiz, tuning, QStringLiteral("true"), random));
  ASSERT_EQ(data.QueData.size(), data.QueImages.size());
  for (qsizetype i = 0; i < data.QueData.size(); ++i) {
    SCOPED_TRACE(LevelName(3, level) + " question " + std::to_string(i + 1));
    const auto& record = data.QueData[i];
    if (const auto* q = std::get_if<HatchCoverQueData::SingleDragQueData>(&record)) {
      int slots = 0;
      for (const auto& picture : q->imagentext) slots += picture.textOfImages == q->textTobeDetect;
      EXPECT_EQ(slots, 1) << "the tag has one picture to go to";
      EXPECT_FALSE(q->FirstHint.isEmpty());
    } else if (const auto* q = std::get_if<HatchCoverQueData::MultiDragQueData>(&record)) {
      QStringList captions;
      for (const auto& picture : q->imagentext) captions << picture.textOfImages;
      captions.sort();
      QStringList tags = q->textTobeDetect;
      tags.sort();
      EXPECT_EQ(captions, tags) << "every tag has its picture and every picture its tag";
    } else if (const auto* q = std::get_if<HatchCoverQueData::MultiHotspot>(&record)) {
      const auto* group = data.HotspotFor(q->ques_id);
      ASSERT_TRUE(group) << q->ques_id.toStdString();
      ASSERT_EQ(int(group->hotspotParent->children().size()), q->textTobeDetect.size());
      const QSize pixels = opened.Picture(group->hotspotParent->sprite);
      for (const auto& circle : group->hotspotParent->children()) {
        EXPECT_LE(std::abs(circle->position.x()), pixels.width() / 200.0 * (1 - 2 * kMargin));
        EXPECT_LE(std::abs(circle->position.y()), pixels.height() / 200.0 * (1 - 2 * kMargin));
      }
    } else if (const auto* q = std::get_if<HatchCoverQueData::SingleHotspotMultiText>(&record)) {
      EXPECT_GE(q->correctOption, 1);
      EXPECT_LE(q->correctOption, q->options.size());
      EXPECT_FALSE(q->FirstHint.isEmpty());
      EXPECT_EQ(data.ArrowFor(q->ques_Id) >= 0, q->quesType == 8) << "type 8 has its arrow, type 9 none";
    } else {
      ADD_FAILURE() << "a drag level holds a tap question, which no screen shows";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(VolumeThree, PackedCourseLevel, testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9),
                         [](const auto& info) { return LevelName(3, info.param); });

}  // namespace
}  // namespace km
