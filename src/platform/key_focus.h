#pragma once
// Whether an item's active focus came from a key: a focus ring shows the focus that the Tab key or a
// shortcut gave, not the focus that a tap or the program leaves behind.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace km {

class KeyFocus : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* target READ target WRITE SetTarget NOTIFY targetChanged FINAL)
  Q_PROPERTY(bool given READ given NOTIFY givenChanged FINAL)

 public:
  using QObject::QObject;

  QQuickItem* target() const;
  void SetTarget(QQuickItem* target);
  /// True from a focus-in by a key until the focus goes.
  bool given() const { return given_; }

 Q_SIGNALS:
  void targetChanged();
  void givenChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Set(bool given);

  QPointer<QQuickItem> target_;
  bool given_ = false;
};

}  // namespace km
