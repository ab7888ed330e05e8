#pragma once

#include <compare>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

enum class SortingLayer { Default, Guide, Top };

// Lifts a subtree out of the tree's order, for drawing and for touches, and out of its ancestors' clipping.
struct Sorting {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
};

// How a node and all below it show.
struct Appearance {
  float alpha = 1;
  bool clipsChildren = false;
  // False lets touches pass through the whole subtree.
  bool touchable = true;
  // Takes touches by its own `touchable` alone, whatever its ancestors say: how a guide leaves one control
  // of a blocked screen alive.
  bool ignoreParentTouch = false;
  std::optional<Sorting> sorting;
  // A tag for the game's own filters; the engine does not read it.
  int layer = 0;
};

// What re-parenting leaves unchanged.
enum class Keep { Local, World };
// Whether a search passes over inactive nodes.
enum class Among { Active, All };

// A rectangle in the scene. It owns its children, which draw over it in order, and its components.
class Node final : public Object, public Transform, public Appearance {
 public:
  explicit Node(std::string name = "") : name(std::move(name)) {}

  std::string name;

  // Family.
  Node* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Node& child(int index) const { return *children_.at(static_cast<size_t>(index)); }
  // Do not add or move children while walking this.
  auto children() const {
    return children_ | std::views::transform([](const auto& child) -> Node& { return *child; });
  }
  Node& AddChild(std::string childName = "");
  // Takes in a tree that was built outside the scene, and wakes it.
  Node& Adopt(std::unique_ptr<Node> child);
  // Makes this the last child of `parent`.
  void SetParent(Node& parent, Keep keep = Keep::Local);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // True for `ancestor` itself as well.
  bool IsWithin(const Node& ancestor) const;

  // Follows "child/grandchild", where ".." is the parent. Inactive nodes are found too.
  Node* Find(std::string_view path);
  // The shallowest node of that name below this one.
  Node* FindDescendant(std::string_view descendantName);
  std::string path() const;

  // Activity.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Takes effect at the end of the frame; until then the node and its Refs work as before.
  void Destroy();
  bool doomed() const { return doomed_ || (parent_ && parent_->doomed()); }

  // Geometry. Local positions are measured from the parent's pivot, world positions from the screen's centre.
  Rect rect() const { return RectIn(parentRect()); }
  Vec2 size() const { return rect().size(); }
  void SetSize(Vec2 newSize) { sizeDelta += newSize - size(); }
  Vec2 localPosition() const { return PositionIn(parentRect()); }
  void SetLocalPosition(Vec2 position) { anchoredPosition += position - localPosition(); }
  Vec2 worldPosition() const { return localToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  Vec2 worldScale() const { return parent_ ? parent_->worldScale() * scale : scale; }
  float worldRotation() const { return parent_ ? parent_->worldRotation() + rotation : rotation; }
  Rect worldBounds() const { return localToWorld().MapBounds(rect()); }
  Affine localToWorld() const;
  Vec2 WorldToLocal(Vec2 point) const { return localToWorld().Inverse().Map(point); }
  // The values with which a child of `parent` would stand where this node does.
  Transform WorldPlacementUnder(const Node& parent) const;

  // Components. On an active node, Add runs OnCreate and OnEnable before it returns.
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(&MakeComponent<T>));
  }
  Component& Add(ComponentFactory factory);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Throws when there is none.
  template <class T>
  T& Require() const {
    if (T* found = Get<T>()) return *found;
    ThrowMissingComponent(typeid(T));
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // These three begin with the node itself.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren(Among among = Among::Active) const {
    const std::vector<T*> all = GetAllInChildren<T>(among);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Among among = Among::Active) const {
    std::vector<T*> matches;
    for (Component* component : ComponentsBelow(among)) {
      if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }
  // Parents before children.
  std::vector<Node*> Subtree(Among among = Among::All) const;

 private:
  friend class Scene;

  Rect parentRect() const { return parent_ ? parent_->rect() : Rect{}; }
  std::vector<Component*> ComponentsBelow(Among among) const;
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool doomed_ = false;
};

}  // namespace engine
