#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/common.h"

// Finding, making and measuring nodes. Whatever is not found is null.
namespace game::SceneObjectUtil {

// A name with a slash is a path. Any other is looked for depth first, beginning with `parent` itself.
Node* FindChild(Node& parent, std::string_view objName);
Node* GetChildAtIndex(const Node& parent, int index);

// Without a node of that name, the first active T on or below `root`.
template <class T>
T* FindChildComponent(Node& root, std::string_view objName = "") {
  const Node* match = objName.empty() ? nullptr : FindChild(root, objName);
  return match ? match->Get<T>() : root.GetInChildren<T>();
}

template <class T>
T* FindChildComponentByPath(Node& parent, std::string_view objPath) {
  const Node* match = parent.Find(objPath);
  return match ? match->Get<T>() : nullptr;
}

// On inactive nodes too.
template <class T>
T* FindSceneComponent(std::string_view name) {
  for (T* component : Scene::Instance().root().GetAllInChildren<T>(Among::All)) {
    if (component->node().name == name) return component;
  }
  return nullptr;
}

// A new node with a T, and named after it unless `name` is given. Without a parent it goes to the scene's
// root and is neither placed nor sized.
template <class T>
T& AddChild(Node* parent, float x, float y, float width, float height,
            const std::optional<std::string>& name = {}) {
  Node& child = (parent ? *parent : Scene::Instance().root()).AddChild(name.value_or(TypeName(typeid(T))));
  if (parent) {
    child.layer = parent->layer;
    child.SetSize({width, height});
    child.SetLocalPosition({x, y});
  }
  return child.Add<T>();
}

// The rotation is copied as it is seen on the screen; all else as it is in the parent.
void CopyTransform(const Node& fromGo, Node& toGo);
// Lets go of its pictures and particles, and takes it out of its parent at once.
void DestroyObject(const Ref<Node>& obj);

// Switches touch on and answers the active node "Canvas". A new one fills the screen, scaled so that 1280 by
// 720 fit.
Node& CheckRootCanvasAndEventSystem();
// A black sheet over `parent` that catches taps. Where FindChildComponent already finds an image there, that
// is answered instead.
Image& AddModalBlocker(Node* parent, std::function<void()> onClick, float alpha);

// Against `viewport`, or else the screen, less a pixel on each side. Touching counts as overlapping, but not
// as being inside.
bool CheckScreenOverlap(const Node& elem, const Node* viewport, bool fullInside);
// For a canvas that fills the screen.
Vec2 WorldToCanvasPosition(const Node& canvas, Vec2 position);
// Around the active graphics on and below the node; without any, just its position.
Rect GetTransformWorldBounds(const Node& transform);

}  // namespace game::SceneObjectUtil
