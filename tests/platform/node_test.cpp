/*
 * Checks which points hit shapes cover, first alone through Contains and then inside a tree of
 * nodes through OverlapPoint.
 */
#include "platform/node.h"

#include <gtest/gtest.h>

namespace km {
namespace {

HitShape Box(QSizeF size, QPointF offset = {}) {
  HitShape s;
  s.kind = HitShape::Kind::Box;
  s.size = size;
  s.offset = offset;
  return s;
}

TEST(HitShape, PointTestsOfTheFiveKinds) {
  HitShape circle{HitShape::Kind::Circle, {1, 0}, {}, HitShape::Direction::Vertical, 0.5};
  // Size 1 by 3 gives round ends of radius 0.5 centred at y = 1 and y = -1. The point (0.45, 1.45)
  // lies about 0.64 from the upper centre, so it misses although both coordinates are within the
  // box.
  HitShape capsule{HitShape::Kind::Capsule, {}, {1, 3}, HitShape::Direction::Vertical};
  HitShape wide = capsule;
  wide.direction = HitShape::Direction::Horizontal;
  wide.size = {3, 1};
  // For an edge the last number is how far from the line a point still counts: (2.05, 1) is 0.05
  // off the second segment and hits, while (1, 0.2) is 0.2 off the first and misses.
  HitShape edge{HitShape::Kind::Edge, {}, {}, HitShape::Direction::Vertical, 0.1, {{0, 0}, {2, 0}, {2, 2}}};
  HitShape polygon{HitShape::Kind::Polygon,       {0, 0}, {},
                   HitShape::Direction::Vertical, 0,      {{0, 0}, {4, 0}, {0, 4}}};
  struct Case {
    const HitShape& shape;
    QPointF point;
    bool inside = false;
  } cases[] = {
      {circle, {1.4, 0}, true},       {circle, {1.6, 0}, false}, {capsule, {0, 1.45}, true},
      {capsule, {0.45, 1.45}, false},  // outside the round end, inside the bounding box
      {capsule, {0.5, 0}, true},      {wide, {1.45, 0}, true},   {wide, {0, 0.6}, false},
      {edge, {1, 0.05}, true},        {edge, {1, 0.2}, false},   {edge, {2.05, 1}, true},
      {polygon, {1, 1}, true},        {polygon, {3, 3}, false},  {polygon, {2, 0}, true},  // on an edge
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.shape.Contains(c.point), c.inside) << c.point.x() << "," << c.point.y();
  HitShape off = circle;
  off.enabled = false;
  EXPECT_FALSE(off.Contains({1, 0}));
}

TEST(Node, WorldPointsFollowTurnsAndScalesOfEveryParent) {
  Node photo("SearchArea");
  photo.rotation = -90;  // turned for landscape
  photo.scale = {2, 2};
  Node* question = photo.Add("Q1");
  question->position = {1, 0};
  Node* defect = question->Add("defect");
  defect->shapes.push_back(Box({0.2, 0.2}));

  // Local (1,0) scaled by 2 is (2,0); turned -90 degrees it lies at (0,-2).
  EXPECT_TRUE(defect->OverlapPoint({0, -2}));
  // The box of side 0.2 is doubled by the parent's scale and reaches 0.2 each way, so a point 0.15
  // off the centre hits. Unscaled it would reach only 0.1 and miss.
  EXPECT_TRUE(defect->OverlapPoint({0.15, -2.15}));
  EXPECT_FALSE(defect->OverlapPoint({2, 0}));
  EXPECT_EQ(photo.Find("Q1/defect"), defect);
  EXPECT_EQ(photo.FindDeep("defect"), defect);

  question->active = false;  // a hidden question is never hit
  EXPECT_FALSE(defect->OverlapPoint({0, -2}));
}

}  // namespace
}  // namespace km
