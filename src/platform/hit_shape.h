#pragma once
// The five kinds of hit area, in their node's local units (y up), and the test of a point against them.

#include <QPointF>
#include <QSizeF>
#include <vector>

namespace km {

struct HitShape {
  enum class Kind { Box, Capsule, Circle, Edge, Polygon };
  enum class Direction { Vertical, Horizontal };

  Kind kind = Kind::Box;
  QPointF offset{};  // centre of a box, capsule or circle; added to edge and polygon points
  QSizeF size{};     // box and capsule
  Direction direction = Direction::Vertical;  // capsule: along which axis its round ends lie
  double radius = 0;              // circle; for an edge, how far from the line a point still counts
  std::vector<QPointF> points{};  // edge: a line through them; polygon: its corners in order
  bool enabled = true;

  /// True when the local point lies inside (on the edge counts).
  bool Contains(QPointF local) const;
};

}  // namespace km
