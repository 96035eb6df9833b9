#pragma once
// Whether a panel of some topics has shown yet. A screen file that shows only those panels waits for
// it before it is made, so that a run that never opens them carries none of its types or items.

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QVariantList>

namespace km {

class Panel;

/// Watches every panel that the given topics own, and turns `opened` on for good at the first one
/// that becomes active. A topic that is itself a panel stands for that panel alone, for a topic
/// whose other panels show elsewhere. The topics are a plain list, which QML's tools can check.
class PanelsOpened : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList topics READ topics WRITE SetTopics NOTIFY topicsChanged FINAL)
  Q_PROPERTY(bool opened READ opened NOTIFY openedChanged FINAL)

 public:
  using QObject::QObject;

  QVariantList topics() const { return topics_; }
  void SetTopics(const QVariantList& topics);
  bool opened() const { return opened_; }

 Q_SIGNALS:
  void topicsChanged();
  void openedChanged();

 private:
  void Check(const Panel& panel);

  QVariantList topics_;
  QList<QMetaObject::Connection> watched_;
  bool opened_ = false;
};

}  // namespace km
