/*
 * Follows one item's focus through an event filter. SetTarget moves the filter from the old item
 * to the new, and eventFilter judges the reason behind a focus-in.
 */
#include "platform/key_focus.h"

#include <QFocusEvent>

namespace km {

QQuickItem* KeyFocus::target() const { return target_; }

void KeyFocus::SetTarget(QQuickItem* target) {
  if (target == target_) return;
  if (target_) target_->removeEventFilter(this);
  target_ = target;
  if (target_) target_->installEventFilter(this);
  // An item that already has focus when it becomes the target counts as not given until its next
  // focus-in.
  Set(false);
  Q_EMIT targetChanged();
}

bool KeyFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_ && event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    Set(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason);
  } else if (watched == target_ && event->type() == QEvent::FocusOut) {
    Set(false);
  }
  return QObject::eventFilter(watched, event);
}

void KeyFocus::Set(bool given) {
  if (given == given_) return;
  given_ = given;
  Q_EMIT givenChanged();
}

}  // namespace km
