/*
 * Copies a subtree in two passes: the first builds twin nodes and components and records which
 * original each stands for, the second copies the described fields through that record. The copy
 * hangs outside the scene until Adopt, so none of its components wakes half filled.
 */
#include "engine/scene/instantiate.h"

#include "engine/scene/fields.h"

namespace engine {

class Cloner {
 public:
  std::unique_ptr<Node> Clone(const Node& source) {
    std::unique_ptr<Node> copy = CopyTree(source);
    // Waits for the whole tree, so that map_ also knows the twins of nodes that come later than
    // the one referring to them.
    for (const auto& [from, to] : components_) CopyFields(*from, *to);
    return copy;
  }

 private:
  std::unique_ptr<Node> CopyTree(const Node& source) {
    auto copy = std::make_unique<Node>(source.name);
    static_cast<Transform&>(*copy) = source;
    static_cast<Appearance&>(*copy) = source;
    copy->SetActive(source.activeSelf());
    map_[&source] = copy.get();
    for (const auto& component : source.components()) {
      Component& twin = copy->Add(component->factory_);
      twin.SetEnabled(component->enabled());
      map_[component.get()] = &twin;
      components_.emplace_back(component.get(), &twin);
    }
    for (const Node& child : source.children()) copy->Adopt(CopyTree(child));
    return copy;
  }

  void CopyFields(Component& from, Component& to) const {
    const Fields sources(from);
    const Fields targets(to);
    // Fields are paired by index, so Describe() must list the same ones in the same order for
    // both.
    for (size_t i = 0; i < sources.all().size(); ++i) {
      sources.all()[i].copy(targets.all()[i].address, sources.all()[i].address, map_);
    }
  }

  CopyMap map_;
  std::vector<std::pair<Component*, Component*>> components_;
};

Node& Instantiate(const Node& source, Node& parent, Keep keep) {
  std::unique_ptr<Node> copy = Cloner().Clone(source);
  if (keep == Keep::World) static_cast<Transform&>(*copy) = source.WorldPlacementUnder(parent);
  return parent.Adopt(std::move(copy));
}

}  // namespace engine
