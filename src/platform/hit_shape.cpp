/*
 * Contains moves the point or the shape's points by the offset, then tests by kind. Capsules,
 * edges and polygon borders share one measure, the distance to a segment; a polygon's interior is
 * found by counting edge crossings. Nothing is cached, so changed fields count at the next test.
 */
#include "platform/hit_shape.h"

#include <algorithm>
#include <cmath>

namespace km {
namespace {

// Projects `p` onto the line and clamps to the segment. For p (5,3), a (0,0), b (4,0), t is 20/16,
// clamped to 1, so the distance is measured from b. When both ends coincide, t is 0, which avoids
// dividing by zero.
double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double length2 = QPointF::dotProduct(ab, ab);
  const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
  const QPointF nearest = a + ab * t;
  return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

bool InsidePolygon(QPointF p, const std::vector<QPointF>& corners, QPointF offset) {
  bool inside = false;
  const std::size_t n = corners.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const QPointF a = corners[i] + offset;
    const QPointF b = corners[j] + offset;
    if (DistanceToSegment(p, a, b) < 1e-9) return true;
    // An edge counts only when its ends differ in being above `p`, so a level edge never reaches
    // the division, and a ray passing through a corner isn't counted twice.
    if ((a.y() > p.y()) != (b.y() > p.y()) &&
        p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
      inside = !inside;
  }
  return inside;
}

}  // namespace

bool HitShape::Contains(QPointF local) const {
  if (!enabled) return false;
  const QPointF p = local - (kind == Kind::Edge || kind == Kind::Polygon ? QPointF() : offset);
  switch (kind) {
    case Kind::Box:
      return std::abs(p.x()) <= size.width() / 2 && std::abs(p.y()) <= size.height() / 2;
    case Kind::Circle:
      return std::hypot(p.x(), p.y()) <= radius;
    case Kind::Capsule: {
      // A rectangle with round ends: the segment between the ends' centres, thickened by the short side.
      const bool vertical = direction == Direction::Vertical;
      const double r = (vertical ? size.width() : size.height()) / 2;
      // A vertical 2 by 6 capsule has r 1 and half 2, so it reaches y = 3. When `half` would be
      // negative it becomes a circle of radius r.
      const double half = std::max(0.0, (vertical ? size.height() : size.width()) / 2 - r);
      const QPointF a = vertical ? QPointF(0, -half) : QPointF(-half, 0);
      const QPointF b = vertical ? QPointF(0, half) : QPointF(half, 0);
      return DistanceToSegment(p, a, b) <= r;
    }
    case Kind::Edge:
      for (std::size_t i = 1; i < points.size(); ++i)
        if (DistanceToSegment(p, points[i - 1] + offset, points[i] + offset) <= radius) return true;
      // A single point makes no segment and is never hit.
      return false;
    case Kind::Polygon:
      return points.size() >= 3 && InsidePolygon(p, points, offset);
  }
  return false;
}

}  // namespace km
