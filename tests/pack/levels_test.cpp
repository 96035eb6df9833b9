// Every level the build packs for Volumes 1 and 2, read back the way the game reads it: each question
// has its texts and its picture, and every place to find can be tapped on its own, is a fingertip wide
// and lies clear of the picture's edge.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "../content/content_fixture.h"

namespace km {
namespace {

constexpr double kFingertip = 1.46;  // units: the narrowest hit area a finger finds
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
      return 2 * s.radius;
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

struct PackedLevel : testing::TestWithParam<std::pair<int, int>> {};

TEST_P(PackedLevel, EveryQuestionCanBeAnswered) {
  const auto [volume, level] = GetParam();
  const QString archive = QStringLiteral(KEELMARK_LEVELS_DIR "/") + ContentNames::ArchiveName(volume, level);
  ASSERT_TRUE(QFileInfo::exists(archive)) << archive.toStdString();
  QTemporaryDir dir;
  ASSERT_FALSE(zip::ExtractAll(archive, dir.path(), std::string(content_defaults::kArchivePassword)));
  const QString folder = dir.path() + "/" + ContentNames::FolderName(volume, level);
  ASSERT_FALSE(package_cipher::DecryptFile(folder + "/" + ContentNames::PackageName(volume, level),
                                           dir.path() + "/plain", content_defaults::kPackageKeyText));
  PackageReader package;
  ASSERT_FALSE(package.Open(dir.path() + "/plain"));
  const auto object = package.LoadObject(ContentNames(QString(), volume, level).colliderString);
  ASSERT_TRUE(object);
  const auto quiz =
      ReadQueData(ReadQuizFile(folder + "/" + ContentNames::QuizName(volume, level), test::FileCipher()));
  const auto& groups = object->root->children();
  const QStringList sprites = object->lists.at("quesSprite");
  const auto second = object->lists.find("quesSpriteR");
  ASSERT_GE(groups.size(), 5u);
  ASSERT_GE(quiz.size(), groups.size());
  ASSERT_GE(sprites.size(), qsizetype(groups.size()));

  for (std::size_t i = 0; i < groups.size(); ++i) {
    SCOPED_TRACE("V" + std::to_string(volume) + "L" + std::to_string(level) + " question " +
                 std::to_string(i + 1) + " (" + quiz[i].NameofImage.toStdString() + ")");
    const QueData& q = quiz[i];
    EXPECT_FALSE(q.FirstHint.isEmpty());
    EXPECT_FALSE(q.SecondHint.isEmpty());
    EXPECT_FALSE(q.Answer.isEmpty());
    EXPECT_TRUE(q.View == 0 || q.View == 1);
    PackageReader::Picture picture;
    ASSERT_FALSE(package.ReadPicture(sprites[qsizetype(i)], picture));
    if (second != object->lists.end() && !second->second.value(qsizetype(i)).isEmpty()) {
      PackageReader::Picture review;
      EXPECT_FALSE(package.ReadPicture(second->second[qsizetype(i)], review));
    }

    // The places to find: the group itself when it has no children, else each child.
    const Node& group = *groups[i];
    std::vector<const Node*> targets;
    for (const auto& child : group.children()) targets.push_back(child.get());
    if (targets.empty()) targets.push_back(&group);
    if (q.GameType == 4) {
      EXPECT_GE(q.Defects, 2);
      EXPECT_GE(int(targets.size()), q.Defects);
    } else {
      EXPECT_EQ(q.GameType, 0);
      EXPECT_EQ(int(targets.size()), q.Defects);
    }

    const double w = picture.size.width() / 100.0, h = picture.size.height() / 100.0;
    for (const Node* target : targets) {
      SCOPED_TRACE(target->name.toStdString());
      ASSERT_FALSE(target->shapes.empty());
      for (const HitShape& shape : target->shapes) {
        const Bounds b = BoundsOf(shape);
        EXPECT_GE(b.left, -w / 2 + kMargin * w);
        EXPECT_LE(b.right, w / 2 - kMargin * w);
        EXPECT_GE(b.bottom, -h / 2 + kMargin * h);
        EXPECT_LE(b.top, h / 2 - kMargin * h);
        EXPECT_GE(Narrowest(shape), kFingertip - 0.01);
        // A tap in its middle finds this place and no other of the question.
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
}

INSTANTIATE_TEST_SUITE_P(VolumesOneAndTwo, PackedLevel,
                         testing::Values(std::pair{1, 3}, std::pair{1, 4}, std::pair{1, 5}, std::pair{2, 1},
                                         std::pair{2, 2}, std::pair{2, 3}, std::pair{2, 4}, std::pair{2, 5}),
                         [](const auto& info) {
                           return "V" + std::to_string(info.param.first) + "L" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace km
