/*
 * Builds and searches a tree of nodes and tests world points against their shapes. A node owns its
 * children, while a plain pointer leads back to the parent. World transforms and activity are
 * worked out by walking up that chain at each call, with nothing cached.
 */
#include "platform/node.h"

namespace km {

Node* Node::Add(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return children_.back().get();
}

Node* Node::Find(const QString& path) const {
  const Node* at = this;
  for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
    const Node* next = nullptr;
    for (const auto& child : at->children_)
      if (child->name == part) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  // A path with no names in it, such as "" or "/", gives null and not this node.
  return at == this ? nullptr : const_cast<Node*>(at);
}

Node* Node::FindDeep(const QString& childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return child.get();
    if (Node* found = child->FindDeep(childName)) return found;
  }
  return nullptr;
}

bool Node::ActiveInHierarchy() const {
  for (const Node* at = this; at; at = at->parent_)
    if (!at->active) return false;
  return true;
}

QTransform Node::LocalTransform() const {
  // Scale first, then turn, then move: the usual order of a node's transform.
  QTransform t;
  // Each QTransform call acts before those already made. With position (10, 0), rotation 90 and
  // scale 2, the point (1, 0) goes to (2, 0), (0, 2), then (10, 2).
  t.translate(position.x(), position.y());
  t.rotate(rotation);
  t.scale(scale.x(), scale.y());
  return t;
}

QTransform Node::WorldTransform() const {
  QTransform t = LocalTransform();
  // In a QTransform product the left factor applies first, so the parent's goes on the right.
  for (const Node* up = parent_; up; up = up->parent_) t = t * up->LocalTransform();
  return t;
}

QPointF Node::ToLocal(QPointF world) const {
  bool invertible = false;
  const QTransform inverse = WorldTransform().inverted(&invertible);
  return invertible ? inverse.map(world) : QPointF(qInf(), qInf());
}

bool Node::OverlapPoint(QPointF world) const {
  if (!ActiveInHierarchy() || shapes.empty()) return false;
  const QPointF local = ToLocal(world);
  for (const HitShape& shape : shapes)
    if (shape.Contains(local)) return true;
  return false;
}

}  // namespace km
