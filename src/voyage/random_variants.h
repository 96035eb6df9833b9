#pragma once
// A question may come in several variants of its picture and hit areas. One is drawn when the voyage
// starts; only that one is shown and can be hit.

#include <random>
#include <vector>

namespace km {

class Node;

/// The variants of a question group: its children that carry a picture of their own, each holding its
/// hit areas as a group of one picture does. A group of one picture has none.
std::vector<Node*> Variants(const Node& group);

/// Draws one of the group's shown variants, each as likely as another, shows it and hides every other
/// variant. Null when no variant is shown.
Node* SelectOneAtRandom(const Node& group, std::mt19937& random);

}  // namespace km
