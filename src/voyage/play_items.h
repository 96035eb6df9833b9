#pragma once
// Where the play items stand in each of the six views. An item's pivot sits at an offset from an
// anchor in a frame of the portrait canvas, and the item turns about its pivot with the view, so a
// view's offsets keep the item clear of the photo and of the other items.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <optional>
#include <vector>

#include "platform/widgets.h"

namespace km {

/// A rectangle of the portrait canvas (1920 high): each side a share of the canvas width plus a
/// fixed inset, so that it holds on a phone and on a wider tablet alike.
struct CanvasFrame {
  double leftShare = 0, leftInset = 0, top = 0, rightShare = 0, rightInset = 0, bottom = 0;
  QRectF On(double canvasWidth) const;
  /// A frame of no size: a point at a share of the width plus an inset, at height y.
  static constexpr CanvasFrame Point(double share, double inset, double y) {
    return {share, inset, y, share, inset, y};
  }
};

/// An item's place in one view: its anchor as a share of the frame, and the pivot's offset from the
/// anchor, both with y up.
struct ItemSpot {
  CanvasFrame frame;
  QPointF anchor;
  QPointF offset;
};

/// One play item: its size (its width may grow with the canvas), its pivot as a share of its size
/// with y up, and its spot in each view; an item with no spot in a view is hidden there.
struct PlayItem {
  QSizeF size;
  QPointF pivot;
  std::array<std::optional<ItemSpot>, 6> spots;
  double widthShare = 0;
};

namespace play_items {

/// The six views in the order of the spots: normal portrait, left and right, then full screen.
constexpr int View(int mode, bool full) { return mode + (full ? 3 : 0); }
/// The turn of the items in a view against the canvas, clockwise, so that the player reads them upright.
constexpr double Turn(int view) { return view % 3 == 1 ? 90 : view % 3 == 2 ? -90 : 0; }

/// Sets a widget to the item's place in a view: the unturned box (which turns about its middle) and the turn.
void Place(Placement& place, const PlayItem& item, int view, double canvasWidth);
/// The box an item's widget covers on the canvas, turned.
QRectF Covered(const Placement& place);

/// The shell's screenshot buttons opened out: two round buttons and the gap between them.
inline constexpr QSizeF kScreenshotBox{236, 110};
/// Their opener alone, one round button.
inline constexpr QSizeF kScreenshotOpener{110, 110};

/// On a turned level the cards read across the canvas's length, centred, at most a card's widest, and
/// what stands beside them keeps the theme's gap: the band of the canvas that a card may reach.
QRectF CardBand(double canvasWidth);

/// Sets a widget to a room for a box that stands upright for the player in a view, on a canvas 1920
/// high: a gap clear of every taken box and well inside the canvas, the lowest such room for the
/// player and then the rightmost; else the same for the box stood on end. Hidden when there is none.
void PlaceRoom(Placement& place, QSizeF box, int view, double canvasWidth, const std::vector<QRectF>& taken);

extern const PlayItem back, title, setting, lead, creditCount, hint, questionCount, defects, timer, freeze,
    music, skip, attempts, fullScreen;
/// The places of the hatch-cover course's tap levels, where they differ, and its own items.
extern const PlayItem courseSkip, courseHint, courseAttempts, courseQuestionCount, courseDefects,
    courseFullScreen, courseCreditCount, courseTimer, CommonTimer, infobtn, LevCredits, LevRightCredits,
    fullScrnTimer, timerTextBg;
/// An item that no view shows.
extern const PlayItem none;

}  // namespace play_items
}  // namespace km
