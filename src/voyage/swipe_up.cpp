#include "voyage/swipe_up.h"

namespace km {

void SwipeUp::Began(qreal x, qreal y) { startTouchPosition = {x, y}; }

void SwipeUp::Moved(qreal x, qreal y) {
  currentPosition = {x, y};
  if (enableSlowSwipe || stopTouch) return;
  const double dx = currentPosition.x() - startTouchPosition.x();
  // Upwards is positive, as the player sees it upright.
  const double dy = startTouchPosition.y() - currentPosition.y();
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
  stopTouch = true;
  Invoke(QStringLiteral("swipePLay"), kDelay, [this] { Q_EMIT OnSwipeUp(); });
}

void SwipeUp::Ended(qreal x, qreal y) {
  stopTouch = false;
  endTouchPosition = {x, y};
}

}  // namespace km
