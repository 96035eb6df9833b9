/*
 * Holds the behaviour behind the state that QML shows: panel fades, the chosen option and list
 * rows. Each Panel enters itself in a shared list for its lifetime, so StepAll can reach the
 * running fades. StartAnimation sets the time left, and Step turns it into opacity until the fade
 * ends with shown or hidden. Rows announces its changes through the list model's own signals,
 * which views depend on.
 */
#include "platform/widgets.h"

#include <QPointer>
#include <algorithm>
#include <vector>

namespace km {
namespace {
std::vector<Panel*>& LivePanels() {
  static std::vector<Panel*> panels;
  return panels;
}
}  // namespace

Panel::Panel(QObject* parent) : QObject(parent) { LivePanels().push_back(this); }

Panel::~Panel() { std::erase(LivePanels(), this); }

void Panel::StartAnimation(const QString& trigger, qreal startOpacity) {
  opacity_ = startOpacity;
  active_ = true;
  trigger_ = trigger;
  // Other triggers have no fade: the panel stays at the start opacity and only the signal goes
  // out.
  fadeLeft_ = (trigger == QLatin1String("Show") || trigger == QLatin1String("Hide")) ? kFadeSeconds : 0;
  Q_EMIT changed();
  Q_EMIT fired(trigger);
}

void Panel::SetActive(bool active) {
  // Cuts off a running fade, so neither shown nor hidden follows it.
  fadeLeft_ = 0;
  if (active_ == active && (!active || opacity_ == 1)) return;
  active_ = active;
  if (active) opacity_ = 1;
  Q_EMIT changed();
}

void Panel::StepAll(double seconds) {
  // A fade's end may close or delete other panels: step a guarded copy.
  std::vector<QPointer<Panel>> fading;
  for (Panel* panel : LivePanels())
    if (panel->fadeLeft_ > 0) fading.emplace_back(panel);
  for (auto& panel : fading)
    if (panel) panel->Step(seconds);
}

void Panel::Step(double seconds) {
  // Checked again because a handler of a panel stepped earlier may have ended this fade.
  if (fadeLeft_ <= 0 || !active_) return;
  fadeLeft_ = std::max(0.0, fadeLeft_ - seconds);
  // With 0.15 of 0.25 seconds left, done is 0.4: opacity is 0.4 when showing and 0.6 when hiding.
  const double done = 1.0 - fadeLeft_ / kFadeSeconds;
  const bool showing = trigger_ == QLatin1String("Show");
  opacity_ = showing ? done : 1.0 - done;
  if (fadeLeft_ == 0) {
    if (showing) {
      Q_EMIT changed();
      Q_EMIT shown();
      return;
    }
    active_ = false;
    Q_EMIT changed();
    Q_EMIT hidden();
    return;
  }
  Q_EMIT changed();
}

QString Choice::Current() const {
  // The index may be -1 or lie past the end after the options were replaced; both give an empty
  // string.
  return index() >= 0 && index() < options().size() ? options().at(index()) : QString();
}

Rows::Rows(QStringList roles, QObject* parent) : QAbstractListModel(parent), roles_(std::move(roles)) {}

void Rows::Set(QList<QVariantMap> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
  Q_EMIT countChanged();
}

void Rows::Append(const QVariantMap& row) {
  // The new row's index is the old size, so this must come before the append.
  beginInsertRows({}, int(rows_.size()), int(rows_.size()));
  rows_.append(row);
  endInsertRows();
  Q_EMIT countChanged();
}

void Rows::Update(int index, const QVariantMap& row) {
  if (index < 0 || index >= rows_.size()) return;
  rows_[index] = row;
  Q_EMIT dataChanged(this->index(index), this->index(index));
}

QVariantMap Rows::get(int index) const {
  return index >= 0 && index < rows_.size() ? rows_.at(index) : QVariantMap();
}

int Rows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant Rows::data(const QModelIndex& index, int role) const {
  // Reverses the numbering of roleNames: Qt::UserRole + 1 is column 0. Built-in roles such as
  // Qt::DisplayRole come out negative and give an empty value.
  const int column = role - Qt::UserRole - 1;
  if (!index.isValid() || index.row() >= rows_.size() || column < 0 || column >= roles_.size()) return {};
  return rows_.at(index.row()).value(roles_.at(column));
}

QHash<int, QByteArray> Rows::roleNames() const {
  QHash<int, QByteArray> names;
  for (int i = 0; i < roles_.size(); ++i) names.insert(Qt::UserRole + 1 + i, roles_.at(i).toUtf8());
  return names;
}

}  // namespace km
