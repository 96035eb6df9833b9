/*
 * Translates the key events and size changes of one Qt window into calls on a Device. The event
 * filter consumes the back, turn and flight-mode keys, and lets the zoom keys travel on after
 * noting them. A turn resizes the window, and the size signals lead to FollowWindow, which derives
 * screen size and orientation, so pulling the window's edge and pressing a key take the same path.
 * The held zoom keys and the last turn direction are kept between events.
 */
#include "app/desktop_keys.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QQuickWindow>

#include "platform/device.h"

namespace km {

DesktopKeys::DesktopKeys(QQuickWindow& window, Device& device) : window_(window), device_(device) {
  window_.installEventFilter(this);
  QObject::connect(&window_, &QWindow::widthChanged, this, [this] { FollowWindow(); });
  QObject::connect(&window_, &QWindow::heightChanged, this, [this] { FollowWindow(); });
  FollowWindow();
  // A platform with an on-screen keyboard says when it is up; a desktop's never is.
  QInputMethod* input = QGuiApplication::inputMethod();
  QObject::connect(input, &QInputMethod::visibleChanged, this,
                   [this, input] { device_.SetKeyboard(input->isVisible()); });
}

void DesktopKeys::FollowWindow() {
  // The device gets physical pixels: a 400 by 800 window at ratio 2 reports 800 by 1600. A square
  // window counts as portrait.
  const QSize size = window_.size() * window_.devicePixelRatio();
  device_.SetScreen(size);
  if (size.width() > size.height()) {
    device_.SetOrientation(lastLeft_ ? Device::LandscapeLeft : Device::LandscapeRight);
  } else {
    device_.SetOrientation(Device::Portrait);
  }
}

void DesktopKeys::Turn(bool left) {
  const QSize size = window_.size();
  if (device_.landscape()) {
    window_.resize(std::min(size.width(), size.height()), std::max(size.width(), size.height()));
    return;
  }
  // Stored before the resize, because the size signals run FollowWindow, which picks the landscape
  // side from it.
  lastLeft_ = left;
  window_.resize(std::max(size.width(), size.height()), std::min(size.width(), size.height()));
  FollowWindow();
}

void DesktopKeys::ZoomKey(int key, bool held) {
  if (held)
    zoomKeys_.insert(key);
  else
    zoomKeys_.remove(key);
  // Zooming in wins while both directions are held: with W and S down the device gets 1, and
  // letting W go gives -1.
  const bool in = zoomKeys_.contains(Qt::Key_Up) || zoomKeys_.contains(Qt::Key_W);
  const bool out = zoomKeys_.contains(Qt::Key_Down) || zoomKeys_.contains(Qt::Key_S);
  device_.SetZoomKey(in ? 1 : out ? -1 : 0);
}

bool DesktopKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // A key let go in another window is never heard of.
    zoomKeys_.clear();
    device_.SetZoomKey(0);
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
    return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const bool press = event->type() == QEvent::KeyPress;
  switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
      if (!key->isAutoRepeat()) device_.SetBackHeld(press);
      return true;
    case Qt::Key_F2:
    case Qt::Key_F3:
      if (press && !key->isAutoRepeat()) Turn(key->key() == Qt::Key_F2);
      return true;
    case Qt::Key_F6:
      if (press && !key->isAutoRepeat()) device_.SetFlightMode(!device_.flightMode());
      return true;
    case Qt::Key_Up:
    case Qt::Key_W:
    case Qt::Key_Down:
    case Qt::Key_S:
      // The keys still reach the screen: a form takes its letters.
      if (!key->isAutoRepeat()) ZoomKey(key->key(), press);
      return QObject::eventFilter(watched, event);
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace km
