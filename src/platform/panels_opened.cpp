/*
 * Connects to the panels of the given topics and turns `opened` on when one is found active.
 * SetTopics first drops the connections made for the former topics.
 */
#include "platform/panels_opened.h"

#include "platform/widgets.h"

namespace km {

void PanelsOpened::SetTopics(const QVariantList& topics) {
  if (topics == topics_) return;
  for (const QMetaObject::Connection& c : watched_) disconnect(c);
  watched_.clear();
  topics_ = topics;
  Q_EMIT topicsChanged();
  for (const QVariant& entry : topics_) {
    auto* topic = entry.value<QObject*>();
    if (!topic) continue;
    // A panel stands for itself alone; any other topic for every panel it owns.
    auto* alone = qobject_cast<Panel*>(topic);
    for (Panel* panel : alone ? QList<Panel*>{alone} : topic->findChildren<Panel*>()) {
      watched_.append(connect(panel, &Panel::changed, this, [this, panel] { Check(*panel); }));
      // A panel may be active already, with no change to come that would tell of it.
      Check(*panel);
    }
  }
}

void PanelsOpened::Check(const Panel& panel) {
  // Once `opened_` is set nothing gets past here, so openedChanged goes out at most once.
  if (opened_ || !panel.active()) return;
  opened_ = true;
  for (const QMetaObject::Connection& c : watched_) disconnect(c);
  watched_.clear();
  Q_EMIT openedChanged();
}

}  // namespace km
