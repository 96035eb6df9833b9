/*
 * Treats the group's children that have a picture as variants, draws one among the active ones and
 * leaves it as the only active variant.
 */
#include "voyage/target_object_random_selector.h"

#include "platform/node.h"

namespace km {

TargetObjectRandomSelector::TargetObjectRandomSelector(Node& group) : keyName(group.name), group_(group) {}

std::vector<Node*> TargetObjectRandomSelector::Variants() const {
  std::vector<Node*> variants;
  for (const auto& child : group_.children())
    if (!child->sprite.isEmpty()) variants.push_back(child.get());
  return variants;
}

Node* TargetObjectRandomSelector::SelectOneAtRandom(std::mt19937& random) {
  const std::vector<Node*> variants = Variants();
  std::vector<Node*> shown;
  for (Node* variant : variants)
    if (variant->active) shown.push_back(variant);
  // This must come before the distribution is built: with no variant shown, size() - 1 would wrap
  // around to the largest size_t.
  if (shown.empty()) return nullptr;
  std::uniform_int_distribution<std::size_t> pick(0, shown.size() - 1);
  Node* drawn = shown[pick(random)];
  for (Node* variant : variants) variant->active = variant == drawn;
  return drawn;
}

}  // namespace km
