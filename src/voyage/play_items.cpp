#include "voyage/play_items.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace km {

QRectF CanvasFrame::On(double canvasWidth) const {
  return QRectF(QPointF(leftShare * canvasWidth + leftInset, top),
                QPointF(rightShare * canvasWidth + rightInset, bottom));
}

namespace play_items {

void Place(Placement& place, const PlayItem& item, int view, double canvasWidth) {
  const std::optional<ItemSpot>& spot = item.spots[view];
  place.SetVisible(spot.has_value());
  if (!spot) return;
  const QRectF frame = spot->frame.On(canvasWidth);
  const QPointF anchor(frame.left() + spot->anchor.x() * frame.width(),
                       frame.bottom() - spot->anchor.y() * frame.height());
  const QPointF pivot = anchor + QPointF(spot->offset.x(), -spot->offset.y());
  const double w = item.size.width() + item.widthShare * canvasWidth, h = item.size.height();
  // From the pivot to the item's middle in the item's own frame (y down), then turned with the item.
  const QPointF toMiddle((0.5 - item.pivot.x()) * w, (item.pivot.y() - 0.5) * h);
  const double turn = Turn(view), rad = turn * M_PI / 180, c = std::cos(rad), s = std::sin(rad);
  const QPointF middle =
      pivot + QPointF(toMiddle.x() * c - toMiddle.y() * s, toMiddle.x() * s + toMiddle.y() * c);
  place.SetWidth(w);
  place.SetHeight(h);
  place.SetX(middle.x() - w / 2);
  place.SetY(middle.y() - h / 2);
  place.SetRotation(turn);
}

QRectF Covered(const Placement& place) {
  const bool turned = std::fmod(std::abs(place.rotation()), 180) > 45;
  const QSizeF size = turned ? QSizeF(place.height(), place.width()) : QSizeF(place.width(), place.height());
  const QPointF middle(place.x() + place.width() / 2, place.y() + place.height() / 2);
  return QRectF(middle - QPointF(size.width() / 2, size.height() / 2), size);
}

namespace {

// A canvas box as the player sees it in a view, and back: the canvas turns against its items.
QRectF ToPlayer(const QRectF& r, double turn, double canvasWidth) {
  if (turn == 90) return {r.top(), canvasWidth - r.right(), r.height(), r.width()};
  if (turn == -90) return {1920 - r.bottom(), r.left(), r.height(), r.width()};
  return r;
}
QRectF FromPlayer(const QRectF& r, double turn, double canvasWidth) {
  if (turn == 90) return {canvasWidth - r.bottom(), r.left(), r.height(), r.width()};
  if (turn == -90) return {r.top(), 1920 - r.right(), r.height(), r.width()};
  return r;
}

}  // namespace

void PlaceRoom(Placement& place, QSizeF box, int view, double canvasWidth, const std::vector<QRectF>& taken) {
  constexpr double gap = 8, edge = 32;
  const double turn = Turn(view);
  const QRectF screen = ToPlayer(QRectF(0, 0, canvasWidth, 1920), turn, canvasWidth);
  const QRectF inside = screen.adjusted(edge, edge, -edge, -edge);
  std::vector<QRectF> around;
  // A room's right edge and foot stand against the screen's edges or against a taken box.
  std::vector<double> rights{inside.right()}, feet{inside.bottom()};
  for (const QRectF& t : taken) {
    around.push_back(ToPlayer(t, turn, canvasWidth).adjusted(-gap, -gap, gap, gap));
    rights.push_back(around.back().left());
    feet.push_back(around.back().top());
    feet.push_back(around.back().bottom() + box.height());
  }
  std::sort(rights.begin(), rights.end(), std::greater<>());
  std::sort(feet.begin(), feet.end(), std::greater<>());
  // The box as it is, else stood on end: a photo across the whole screen leaves only narrow strips.
  for (const QSizeF size : {box, box.transposed()})
    for (const double foot : feet)
      for (const double right : rights) {
        const QRectF room(right - size.width(), foot - size.height(), size.width(), size.height());
        if (!inside.contains(room)) continue;
        if (std::any_of(around.begin(), around.end(), [&](const QRectF& t) { return t.intersects(room); }))
          continue;
        const QRectF onCanvas = FromPlayer(room, turn, canvasWidth);
        place.SetWidth(size.width());
        place.SetHeight(size.height());
        place.SetX(onCanvas.center().x() - size.width() / 2);
        place.SetY(onCanvas.center().y() - size.height() / 2);
        place.SetRotation(turn);
        place.SetVisible(true);
        return;
      }
  place.SetVisible(false);
}

namespace {

using Spots = std::array<std::optional<ItemSpot>, 6>;

// The readings' landscape anchors share the upper band of the canvas, the music button's the lower
// band; the full-screen button's landscape anchors in full screen share the play area inside the
// canvas's side margins, which puts it in the play bar.
constexpr CanvasFrame kUpperBand{0, 0, 0, 1, 0, 500};
constexpr CanvasFrame kLowerBand{0, 0, 1420, 1, 0, 1920};
constexpr CanvasFrame kPlayArea{0, 16, 820, 1, -16, 1920};

ItemSpot In(CanvasFrame frame, QPointF anchor, QPointF offset) { return {frame, anchor, offset}; }
ItemSpot At(CanvasFrame point, QPointF offset = {}) { return {point, {}, offset}; }

/// The same spot in the three normal views, and none in full screen.
Spots NormalOnly(const ItemSpot& spot) { return {spot, spot, spot, {}, {}, {}}; }
Spots Everywhere(const ItemSpot& spot) { return {spot, spot, spot, spot, spot, spot}; }
/// One anchor, and an offset from it per view: three for the normal views only, or six.
Spots Offsets(CanvasFrame point, std::initializer_list<QPointF> offsets) {
  Spots spots;
  int v = 0;
  for (QPointF offset : offsets) spots[v++] = At(point, offset);
  return spots;
}

}  // namespace

// Round buttons take the touch target's size, readings a tile. Pivots are shares with y up.
const PlayItem back{{110, 110}, {0.5, 0.5}, NormalOnly(At(CanvasFrame::Point(0, 71, 71)))};
// The level's name runs between the back button and the freeze button, in portrait only.
const PlayItem title{{-438, 110}, {0.5, 0.5}, {At(CanvasFrame::Point(0.5, -77, 71)), {}, {}, {}, {}, {}}, 1};
const PlayItem setting{
    {110, 110}, {0, 0.25}, Offsets(CanvasFrame::Point(1, -88, 51), {{-47, -58}, {-21, 31}, {45, -75.3}})};
// The leaderboard button stands left of the settings: upright past the end of the name, turned past the
// freeze button; full screen has none.
const PlayItem lead{{110, 110},
                    {0.5, 0.5},
                    {At(CanvasFrame::Point(1, -215, 71)),
                     At(CanvasFrame::Point(1, -365, 71)),
                     At(CanvasFrame::Point(1, -365, 71)),
                     {},
                     {},
                     {}}};
const PlayItem creditCount{
    {120, 112}, {0, 0.25}, Offsets(CanvasFrame::Point(1, -245, 213), {{-45, -41}, {20, 30}, {45, -63}})};
const PlayItem hint{{110, 110},
                    {1, 0.5},
                    Offsets(CanvasFrame::Point(0, 192, 282),
                            {{139, 2}, {33, -135}, {33, 135}, {139, 2}, {33, -135}, {33, 135}})};
// The portrait places of the readings and of the full-screen button, which the other views leave
// or return to.
const ItemSpot portraitquecount = At(CanvasFrame::Point(0, 96, 272));
const ItemSpot portraitdefectitem = At(CanvasFrame::Point(0, 96, 402));
constexpr CanvasFrame PrePosOfZoominZoomout = CanvasFrame::Point(0.379, 0, 1770);
const ItemSpot portraitfullscrn = At(PrePosOfZoominZoomout, {-190, 0});

const PlayItem questionCount{
    {120, 112},
    {0.5, 0},
    {portraitquecount, In(kUpperBand, {0, 0.5}, {46, -90}), In(kUpperBand, {1, 0.5}, {-46, -90}),
     portraitquecount, In(kUpperBand, {0, 0.5}, {46, 0}), In(kUpperBand, {1, 0.5}, {-46, 0})}};
const PlayItem defects{
    {120, 112},
    {0.5, 0},
    {portraitdefectitem, In(kUpperBand, {0, 0.78}, {46, -83}), In(kUpperBand, {1, 0.78}, {-46, -83}),
     portraitdefectitem, In(kUpperBand, {0, 1}, {46, -93}), In(kUpperBand, {1, 1}, {-46, -93})}};
const PlayItem timer{{150, 150}, {0.5, 0.5}, Everywhere(At(CanvasFrame::Point(0.5, -22, 330)))};
// Upright, the freeze button stands under the settings; turned, it joins the header's row.
const PlayItem freeze{{110, 110},
                      {0.5, 0.5},
                      {At(CanvasFrame::Point(1, -85, 235)), At(CanvasFrame::Point(1, -225, 71)),
                       At(CanvasFrame::Point(1, -225, 71)), At(CanvasFrame::Point(1, -85, 235)),
                       At(CanvasFrame::Point(1, -225, 71)), At(CanvasFrame::Point(1, -225, 71))}};
const PlayItem music{{110, 110},
                     {0.55, 0},
                     {In(kLowerBand, {0.935, 0.132}, {2, -3}), In(kLowerBand, {0.05, 0.13}, {7, 4}),
                      In(kLowerBand, {0.935, 0.132}, {2, -3}), In(kLowerBand, {0.935, 0.132}, {2, -3}),
                      In(kLowerBand, {0.05, 0.13}, {7, 4}), In(kLowerBand, {0.935, 0.132}, {2, -3})}};
const PlayItem skip{
    {110, 110},
    {0, 0},
    Offsets(CanvasFrame::Point(0.638, 0, 1809),
            {{-64, -66.59}, {-64, 48.4}, {30, -85}, {-64, -66.59}, {-64, 48.4}, {59.3, -70.7}})};
const PlayItem attempts{{120, 40},
                        {0, 0},
                        Offsets(CanvasFrame::Point(0.465, 0, 1800),
                                {{-52, -56.8}, {-52, 42}, {25, -78}, {-52, -56.8}, {-52, 42}, {50, -78}})};
// Normal portrait and full portrait share one place; the turned views are offsets from its reference
// point in the normal views, and anchors of their own in full screen.
const PlayItem fullScreen{
    {110, 110},
    {0.5, 1},
    {portraitfullscrn, At(PrePosOfZoominZoomout, {-50, -65.9}), At(PrePosOfZoominZoomout, {-100, -65.9}),
     portraitfullscrn, In(kPlayArea, {0.945, 0.139}, {-57, -56}), In(kPlayArea, {0.061, 0.143}, {-56, -63})}};

}  // namespace play_items
}  // namespace km
