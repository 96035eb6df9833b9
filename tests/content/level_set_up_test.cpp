// A downloaded level's object and quiz data become the voyage's questions: marks, keys, and hit areas
// that a tap on the photo finds where the package put them.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "content/level_set_up.h"
#include "voyage/built_in_levels.h"
#include "voyage/voyage_fixture.h"

namespace km {
namespace {

/// A PNG of the package's usual size, 1080 x 1728 pixels: 10.8 x 17.28 package units.
PackageReader::Picture Photo(const QString& name) {
  QImage image(1080, 1728, QImage::Format_RGB32);
  // A new QImage's pixels are uninitialised, so the fill gives each run the same picture.
  image.fill(Qt::gray);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return {name, bytes, image.size()};
}

struct Downloaded : LevelGround {
  FreezTimerController* freezer = new FreezTimerController(engine, &scene, context, *timer);
  TargetObjectsController* toc = new TargetObjectsController(engine, &scene, context, *timer);
  // Members are initialised in declaration order, and this one dereferences `freezer` and `toc`,
  // so it must stay below both.
  GameController* gc = new GameController(engine, &scene, context, *timer, *freezer, *toc);

  /// A level of questions with these defect counts, each defect a box 2 units wide at (2d - 3, 4).
  LoadedLevel Level(int volume, int level, const QList<int>& defects, int extraEntries = 0) {
    LoadedLevel loaded;
    loaded.volume = volume;
    loaded.level = level;
    loaded.levelObject = std::make_unique<Node>(QStringLiteral("ColliderLevel_%1").arg(level));
    auto pictures = std::make_shared<LevelPictures>();
    for (int q = 0; q < defects.size(); ++q) {
      Node* group = loaded.levelObject->Add(QStringLiteral("Q%1").arg(q + 1));
      for (int d = 0; d < defects[q]; ++d) {
        HitShape box;
        // Three defects get centres at x = -3, -1 and 1, so their boxes span -4 to -2, -2 to 0 and
        // 0 to 2: neighbours share an edge without overlapping.
        box.offset = {2.0 * d - 3, 4};
        box.size = {2, 2};
        // A lone defect puts its shape on the question's own node; two or more each get a child
        // node, d1, d2 and so on. The hit area test tells the two layouts apart by whether the
        // group has children.
        Node* area = defects[q] == 1 ? group : group->Add(QStringLiteral("d%1").arg(d + 1));
        area->shapes.push_back(box);
      }
      const QString sprite = QStringLiteral("q%1.png").arg(q + 1);
      // Names go in by question order, and the picture is stored under the same name, so sprite,
      // node and quiz entry line up by position.
      loaded.lists[QStringLiteral("quesSprite")].append(sprite);
      pictures->Add(Photo(sprite));
      loaded.questions.push_back({.Answer = QStringLiteral("answer"), .Defects = defects[q]});
    }
    // An extra entry has quiz data only, with no node, sprite or picture behind it.
    for (int e = 0; e < extraEntries; ++e) loaded.questions.push_back({.Defects = 2});
    loaded.pictures = pictures;
    return loaded;
  }
};

TEST(LevelSetUp, MarksAndKeysFollowTheLevelsPlaceInTheTuning) {
  struct Case {
    int volume = 0, level = 0;
    QList<int> defects;
    int extra = 0;
    float total = 0, pass = 0;
    const char* lastKey = nullptr;
  };
  // With five Volume 1 levels, Volume 2 level 3 has entry 7 of the tuning; extra entries count as marks.
  for (const Case& c : {Case{2, 3, {1, 2, 1, 4, 1}, 0, 45, 31.5f, "KMKV2L3_Q05"},
                        Case{1, 4, {1, 1}, 1, 20, 14, "QDRL04Q_Q02"},
                        Case{2, 1, QList<int>(10, 1), 0, 50, 35, "KMKV2L1_Q10"}}) {
    SCOPED_TRACE(c.lastKey);
    // Built afresh for each case, so no controller carries questions over from the case before.
    Downloaded s;
    s.state.tuning.LevelCountFromSerevr = {5, 5, 0};
    s.state.tuning.max_mark_question = QList<int>(10, 1);
    s.state.tuning.PassingPercentage = QList<int>(10, 50);
    const int g = s.state.tuning.GlobalIndex(c.volume, c.level);
    // Only this entry differs from the 1 mark and 50 percent around it, so reading a neighbour
    // would show. The first case has 9 defects: 9 x 5 = 45 marks, and 70 percent of that is 31.5;
    // a neighbour's entry would give 9 and 4.5.
    s.state.tuning.max_mark_question[g] = 5;
    s.state.tuning.PassingPercentage[g] = 70;
    LoadedLevel loaded = s.Level(c.volume, c.level, c.defects, c.extra);
    IntegratVol2AssetBundle(loaded, s.state.level, s.state.tuning, *s.toc, *s.gc);
    // In the second case the extra entry's 2 defects raise the marks to (1 + 1 + 2) x 5 = 20, yet
    // the level still has two questions.
    EXPECT_EQ(s.state.level.numberOfQuestions, c.defects.size());
    EXPECT_FLOAT_EQ(s.state.level.TotalScore, c.total);
    EXPECT_FLOAT_EQ(s.state.level.PassingScore, c.pass);
    EXPECT_EQ(s.toc->targetDataList.last(), c.lastKey);
    // The question's node now carries the key as its name, not the "Q5" style name it was built
    // with.
    EXPECT_EQ(s.toc->ansCol.back()->name, c.lastKey);
    EXPECT_EQ(s.toc->quesSprite.first(), "image://level/q1.png");
    EXPECT_EQ(s.gc->Defects, c.defects);
  }
}

TEST(LevelSetUp, HitAreasLieWhereThePackagePutThemOnThePhoto) {
  Downloaded s;
  // Every entry is alike here, since this test is about positions and not marks.
  s.state.tuning.max_mark_question = QList<int>(10, 5);
  s.state.tuning.PassingPercentage = QList<int>(10, 70);
  LoadedLevel loaded = s.Level(2, 1, {1, 3});
  IntegratVol2AssetBundle(loaded, s.state.level, s.state.tuning, *s.toc, *s.gc);
  // The package's 10.8 units across are the photo's width.
  const double k = kPhotoWidth / 10.8;
  for (std::size_t q = 0; q < 2; ++q) {
    Node* group = s.toc->ansCol[q];
    const auto areas = group->children().empty()
                           ? std::vector<Node*>{group}
                           : std::vector<Node*>{group->children()[0].get(), group->children()[1].get(),
                                                group->children()[2].get()};
    for (std::size_t d = 0; d < areas.size(); ++d) {
      const QPointF spot = QPointF(2.0 * double(d) - 3, 4) * k;
      // The area stands at its defect's middle, as the review records it.
      EXPECT_NEAR(areas[d]->position.x(), spot.x(), 1e-9);
      EXPECT_NEAR(areas[d]->position.y(), spot.y(), 1e-9);
      // Boxes reach 1 unit from their middle, so 0.9 along both axes is inside and 1.1 to the
      // right is outside. For the first of three defects that second point, x = -1.9, falls in its
      // neighbour's box, so each area must answer for its own shape alone.
      EXPECT_TRUE(areas[d]->OverlapPoint(s.toc->SearchArea->ToWorld(spot + QPointF(0.9, -0.9) * k)));
      EXPECT_FALSE(areas[d]->OverlapPoint(s.toc->SearchArea->ToWorld(spot + QPointF(1.1, 0) * k)));
    }
  }
}

TEST(LevelSetUp, AQuestionWithoutItsPictureIsRefused) {
  Downloaded s;
  LoadedLevel loaded = s.Level(2, 1, {1, 1});
  // Both pictures and both nodes remain; just the second question's sprite name is gone, leaving
  // one name for two questions.
  loaded.lists[QStringLiteral("quesSprite")].removeLast();
  EXPECT_THROW(IntegratVol2AssetBundle(loaded, s.state.level, s.state.tuning, *s.toc, *s.gc),
               std::runtime_error);
}

}  // namespace
}  // namespace km
