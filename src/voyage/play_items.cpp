#include "voyage/play_items.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "ui/measures.h"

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

QRectF CardBand(double canvasWidth) {
  constexpr double widest = Measures::CardWidth, gap = Measures::Gap;
  return {0, 960 - widest / 2 - gap, canvasWidth, widest + 2 * gap};
}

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
/// The spot of an item pivoted on its middle that stands at `middle`: its anchor lies the offset back.
ItemSpot Around(CanvasFrame middle, QPointF offset) {
  middle.leftInset -= offset.x();
  middle.rightInset -= offset.x();
  middle.top += offset.y();
  middle.bottom += offset.y();
  return At(middle, offset);
}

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

const PlayItem none{};

// The course's frame. Upright, the readings share one row of the band above the photo with the hint
// and the clock, over the draining bar; the play bar holds the instructions with the play buttons.
// Turned, the photo stands against the foot of the screen under the top band, which holds the bar;
// the readings take a column on the play bar's side, the play buttons two more, the right view's
// places being the left's mirrored across the canvas. Full screen keeps the places of Volumes 1 and 2.
namespace {
constexpr CanvasFrame P(double share, double inset, double y) { return CanvasFrame::Point(share, inset, y); }
constexpr std::nullopt_t o = std::nullopt;
}  // namespace

const PlayItem courseSkip{
    {110, 110},
    {0.5, 0.5},
    {Around(P(0.638, -9, 1812), {-141, -39}), Around(P(1, -330, 1745), {-150, 58}),
     Around(P(0, 330, 1745), {-60, -60.7}), Around(P(0.638, -8.88, 1820.6), {-141, -39}),
     Around(P(0.638, -8.88, 1815.6), {-150, 58}), Around(P(0.638, 4.42, 1824.7), {-77, -70.7})}};
const PlayItem courseAttempts{
    {120, 40},
    {0.5, 0.5},
    {Around(P(0.465, 8, 1812), {-37, -39}), Around(P(1, -470, 1745), {-52, 58}),
     Around(P(0, 470, 1745), {35, -55}), Around(P(0.465, 8.03, 1836.8), {-37, -39}),
     Around(P(0.465, -31.97, 1818), {-52, 58}), Around(P(0.465, 30.03, 1818), {35, -55})}};
const PlayItem courseHint{{110, 110},
                          {0.5, 0.5},
                          {Around(P(0, 371, 206), {136, 0}), Around(P(1, -190, 1745), {-10, -140}),
                           Around(P(0, 190, 1745), {18, 135}), Around(P(0, 276, 280), {136, 0}),
                           Around(P(0, 225, 362), {-10, -140}), Around(P(0, 225, 202), {18, 135})}};
const PlayItem courseTimer{{120, 120},
                           {0.5, 0.5},
                           {Around(P(0, 506, 206), {7, -4}), Around(P(1, -620, 1620), {66, -14}),
                            Around(P(0, 620, 1620), {39, -22}), Around(P(0.5, -22, 330), {7, -4}),
                            Around(P(0.5, -22, 330), {66, -14}), Around(P(0.5, -22, 330), {39, -22})}};
const PlayItem infobtn{{110, 110},
                       {0.5, 0.5},
                       {Around(P(0.379, -45, 1812), {160, 26}), Around(P(1, -190, 1865), {138, -71}),
                        Around(P(0, 190, 1865), {95, 72}), Around(P(0.379, -45, 1812), {160, 26}),
                        Around(P(0, 225, 502), {138, -71}), Around(P(0, 225, 62), {95, 72})}};
const PlayItem courseQuestionCount{
    {120, 112},
    {0.5, 0.5},
    {At(P(0, 96, 206)), Around(P(1, -190, 1620), {46, -38}), Around(P(0, 190, 1620), {-46, 11}),
     At(P(0, 96, 216)), Around(P(0, 102, 250), {46, 0}), Around(P(1, -102, 250), {-46, 0})}};
const PlayItem courseDefects{
    {120, 112},
    {0.5, 0.5},
    {At(P(0, 236, 206)), Around(P(1, -330, 1620), {-8, 11}), Around(P(0, 330, 1620), {-46, -94}),
     At(P(0, 96, 346)), Around(P(0, 102, 93), {46, -93}), Around(P(1, -102, 93), {-46, -93})}};
const PlayItem courseFullScreen{
    {110, 110},
    {0.5, 0.5},
    {At(P(0.3791, -190.05, 1825)), Around(P(1, -330, 1865), {-37, -39}), Around(P(0, 330, 1865), {-38, -48}),
     At(P(0.3791, -190.05, 1825)), Around(P(0.9451, -126.38, 1823.1), {-57, -56}),
     Around(P(0.061, 13.04, 1825.7), {-56, -63})}};
// Upright only: turned, the credit boxes take the header's credits.
const PlayItem courseCreditCount{creditCount.size, creditCount.pivot, {creditCount.spots[0], o, o, o, o, o}};
const PlayItem LevCredits{{120, 112}, {0.5, 0.5}, {o, At(P(1, -470, 1620)), o, o, o, o}};
const PlayItem LevRightCredits{{120, 112}, {0.5, 0.5}, {o, o, At(P(0, 470, 1620)), o, o, o}};
// The bar keeps a phone's length on a tablet, upright and turned alike.
const PlayItem CommonTimer{
    {814, 60}, {0.5, 0.5}, {At(P(0.5, 0, 325)), At(P(1, -56, 920)), At(P(0, 61, 920)), o, o, o}};
// In full screen the bar lies on its backing at the head of the screen.
const PlayItem fullScrnTimer{
    {360, 28}, {0.5, 0.5}, {o, o, o, At(P(0.5, 0, 71)), At(P(1, -56, 960)), At(P(0, 56, 960))}};
const PlayItem timerTextBg{
    {420, 84}, {0.5, 0.5}, {o, o, o, At(P(0.5, 0, 71)), At(P(1, -56, 960)), At(P(0, 56, 960))}};

}  // namespace play_items
}  // namespace km
