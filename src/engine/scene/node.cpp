/*
 * Keeps the node tree and its activity flags in step. A move passes ownership through Detach and
 * Adopt; Adopt and SetActive then settle the flags down the subtree before components react. World
 * geometry is worked out on demand by walking up the parents, so a move has no cached values to
 * mend. Destroy only queues a node with the Scene, which deletes it in its sweep.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

void Collect(const Node& node, Among among, std::vector<Node*>& nodes) {
  nodes.push_back(const_cast<Node*>(&node));
  for (const Node& child : node.children()) {
    if (among == Among::All || child.activeSelf()) Collect(child, among, nodes);
  }
}

Node* Step(Node& from, std::string_view step) {
  if (step == ".") return &from;
  if (step == "..") return from.parent();
  for (Node& child : from.children()) {
    if (child.name == step) return &child;
  }
  return nullptr;
}

// A scale of 0 above cannot be divided out, so the wanted value stays as it is; otherwise 3 wanted
// under 2 gives 1.5.
float Ratio(float wanted, float inherited) { return inherited == 0 ? wanted : wanted / inherited; }

}  // namespace

Node& Node::AddChild(std::string childName) { return Adopt(std::make_unique<Node>(std::move(childName))); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  // Needs parent_ set first, as activity is worked out from the parent's flag.
  adopted.RefreshActivity();
  return adopted;
}

// Needs a parent. Activity flags are left as they were, so a node moved between two active parents
// gets no callbacks.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + siblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& parent, Keep keep) {
  // A root has no parent to hand it over, and a node under its own descendant would close a cycle.
  if (!parent_ || parent.IsWithin(*this)) {
    throw std::logic_error(fmt::format("cannot move {} under {}", path(), parent.path()));
  }
  // Must come before Detach, while world values still count the old parent.
  if (keep == Keep::World) static_cast<Transform&>(*this) = WorldPlacementUnder(parent);
  parent.Adopt(Detach());
}

Transform Node::WorldPlacementUnder(const Node& parent) const {
  Transform placed = *this;
  const Vec2 inherited = parent.worldScale();
  placed.scale = {Ratio(worldScale().x, inherited.x), Ratio(worldScale().y, inherited.y)};
  placed.rotation = worldRotation() - parent.worldRotation();
  // Makes up for what the anchors span in the new parent: stretched from 0 to 1, a move from a
  // parent 100 wide to one 60 wide adds 40.
  placed.sizeDelta += size() - RectIn(parent.rect()).size();
  placed.anchoredPosition += parent.WorldToLocal(worldPosition()) - PositionIn(parent.rect());
  return placed;
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  const auto from = parent_->children_.begin() + siblingIndex();
  const auto to = parent_->children_.begin() + std::clamp(index, 0, parent_->childCount() - 1);
  // Shifts only the nodes between the two places: moving A to index 2 in A B C D gives B C A D.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount() - 1);
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node* Node::Find(std::string_view path) {
  const size_t slash = path.find('/');
  Node* next = Step(*this, path.substr(0, slash));
  return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

Node* Node::FindDescendant(std::string_view descendantName) {
  for (std::deque<Node*> queue{this}; !queue.empty(); queue.pop_front()) {
    for (Node& child : queue.front()->children()) {
      if (child.name == descendantName) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

// The topmost node's name is left out of its descendants' paths: B under A under the root gives
// "A/B".
std::string Node::path() const { return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name; }

std::vector<Node*> Node::Subtree(Among among) const {
  std::vector<Node*> nodes;
  Collect(*this, among, nodes);
  return nodes;
}

std::vector<Component*> Node::ComponentsBelow(Among among) const {
  std::vector<Component*> all;
  for (const Node* node : Subtree(among)) {
    for (const auto& component : node->components_) all.push_back(component.get());
  }
  return all;
}

void Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

// All flags settle before any callback runs, because callbacks may rearrange the very tree being walked.
void Node::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  for (const Ref<Component>& component : affected) {
    if (component) component->Refresh();
  }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
  // Without a parent only the scene's root can be active, so a tree built outside the scene sleeps
  // until adopted.
  const bool isRoot = Scene::Exists() && this == &Scene::Instance().root();
  const bool active = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : isRoot);
  // An unchanged flag leaves everything below unchanged too, so the walk stops here.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) affected.emplace_back(*component);
  for (const auto& child : children_) child->SpreadActivity(affected);
}

void Node::Destroy() {
  if (!parent_) throw std::logic_error("a root is destroyed by its owner");
  // The flag keeps a second call from queueing the node again.
  if (!std::exchange(doomed_, true)) Scene::Instance().doomedNodes_.emplace_back(this);
}

void Node::SetWorldPosition(Vec2 position) {
  // Under a parent scaled to nothing every position looks the same, and the present one is worth keeping.
  if (parent_ && parent_->localToWorld().determinant() == 0) return;
  SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

Affine Node::localToWorld() const {
  return parent_ ? parent_->localToWorld() * MapInto(parent_->rect()) : MapInto({});
}

Component& Node::Add(ComponentFactory factory) {
  Component& component = *components_.emplace_back(factory());
  component.node_ = this;
  component.factory_ = factory;
  // Comes last, because on an active node it runs callbacks that may already use the node.
  component.Refresh();
  return component;
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", path(), TypeName(type)));
}

}  // namespace engine
