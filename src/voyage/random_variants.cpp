/*
 * Narrows a question group to one picture by switching the active flags of its children.
 */
#include "voyage/random_variants.h"

#include "platform/node.h"

namespace km {

std::vector<Node*> Variants(const Node& group) {
  std::vector<Node*> variants;
  for (const auto& child : group.children())
    if (!child->sprite.isEmpty()) variants.push_back(child.get());
  return variants;
}

Node* SelectOneAtRandom(const Node& group, std::mt19937& random) {
  const std::vector<Node*> variants = Variants(group);
  std::vector<Node*> shown;
  for (Node* variant : variants)
    if (variant->active) shown.push_back(variant);
  if (shown.empty()) return nullptr;
  // Both ends are inclusive: three shown variants give 0 to 2. An empty list would wrap size() - 1
  // round, hence the return above.
  std::uniform_int_distribution<std::size_t> pick(0, shown.size() - 1);
  Node* drawn = shown[pick(random)];
  for (Node* variant : variants) variant->active = variant == drawn;
  return drawn;
}

}  // namespace km
