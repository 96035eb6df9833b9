#pragma once
// A small tree of named nodes in world units (y up, origin at the centre): a photo, its question groups
// and their hit areas. It is what a level's content holds and what the screen draws.

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <memory>
#include <vector>

#include "platform/hit_shape.h"

namespace km {

class Node {
 public:
  explicit Node(QString name = {}) : name(std::move(name)) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  QString name;
  bool active = true;
  QPointF position{};   // in the parent's units
  double rotation = 0;  // degrees, counter-clockwise
  QPointF scale{1, 1};
  QString sprite;       // picture name, empty for a group
  QSizeF spriteSize{};  // the picture's size in local units
  std::vector<HitShape> shapes;

  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  Node* Add(std::unique_ptr<Node> child);
  Node* Add(const QString& childName) { return Add(std::make_unique<Node>(childName)); }
  /// A direct child by name, or a path of names separated by "/".
  Node* Find(const QString& path) const;
  /// The first node of that name anywhere below, depth first.
  Node* FindDeep(const QString& childName) const;

  /// Active, and so are all its parents.
  bool ActiveInHierarchy() const;

  /// Local to parent, and local to the root's space.
  QTransform LocalTransform() const;
  QTransform WorldTransform() const;
  QPointF ToWorld(QPointF local) const { return WorldTransform().map(local); }
  QPointF ToLocal(QPointF world) const;

  /// True when an enabled shape of this node contains the world point (the node must be active).
  bool OverlapPoint(QPointF world) const;

 private:
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace km
