#include "voyage/swipe_up.h"

namespace km {

void SwipeUp::Began(qreal x, qreal y) { start_ = {x, y}; }

void SwipeUp::Moved(qreal x, qreal y) {
  current_ = {x, y};
  if (enableSlowSwipe || stopTouch_) return;
  const double dx = current_.x() - start_.x();
  const double dy = start_.y() - current_.y();  // upwards is positive, as the player sees it upright
  bool counts = false;
  // Only the first direction that crosses the threshold is weighed.
  if (dx < -swipeRange)
    counts = latch_.tapLevel && latch_.OnceSwipedUp && latch_.currentGameMode == 2;
  else if (dx > swipeRange)
    counts = latch_.tapLevel && latch_.OnceSwipedUp && latch_.currentGameMode == 1;
  else if (dy > swipeRange)
    counts = latch_.OnceSwipedUp;
  if (!counts) return;
  latch_.OnceSwipedUp = false;
  stopTouch_ = true;
  Invoke(QStringLiteral("swipePLay"), kDelay, [this] { Q_EMIT OnSwipeUp(); });
}

void SwipeUp::Ended(qreal x, qreal y) {
  stopTouch_ = false;
  end_ = {x, y};
}

}  // namespace km
