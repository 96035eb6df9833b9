#pragma once
// A question may come in several variants of its picture and hit areas. One is drawn when the voyage
// starts; only that one is shown and can be hit.

#include <QString>
#include <random>
#include <vector>

namespace km {

class Node;

/// A question group under its key, and the draw among its variants.
class TargetObjectRandomSelector {
 public:
  /// The group's name is its key.
  explicit TargetObjectRandomSelector(Node& group);

  const QString keyName;

  /// The group's children that carry a picture of their own, each holding its hit areas as a group of
  /// one picture does. A group of one picture has none.
  std::vector<Node*> Variants() const;
  /// Draws one of the shown variants, each as likely as another, shows it and hides every other
  /// variant. Null when no variant is shown.
  Node* SelectOneAtRandom(std::mt19937& random);

 private:
  Node& group_;
};

}  // namespace km
