/*
 * Nodes are searched, copied, destroyed and measured here, with the scene's root as the parent of
 * last resort. Lookups by name feed the makers, which reuse what they find before adding anything.
 * The measuring functions turn world positions into screen pixels first, so that nodes under
 * different parents can be compared.
 */
#include "framework/util/scene_object_util.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "framework/util/ui_event_listener.h"
#include "ui_toolkit/effects/ui_particle.h"

namespace game::SceneObjectUtil {
namespace {

Node& Root() { return Scene::Instance().root(); }

Node& AddCanvas() {
  constexpr Vec2 kReference{1280, 720};
  const Vec2 view = Screen::Instance().viewSize();
  // The smaller ratio wins, so the reference area fits both ways and the other side gains room: a
  // view of 1920 by 1440 gives a scale of 1.5 and a canvas of 1280 by 960.
  const float scale = std::min(view.x / kReference.x, view.y / kReference.y);
  Node& canvas = Root().AddChild("Canvas");
  canvas.SetScale(scale);
  canvas.SetSize(view / scale);
  return canvas;
}

Rect CornersOnScreen(const Node& node) {
  const Screen& screen = Screen::Instance();
  const Affine toWorld = node.localToWorld();
  return {screen.WorldToScreen(toWorld.Map(node.rect().min)),
          screen.WorldToScreen(toWorld.Map(node.rect().max))};
}

}  // namespace

Node* FindChild(Node& parent, std::string_view objName) {
  if (objName.find('/') != objName.npos) return parent.Find(objName);
  if (parent.name == objName) return &parent;
  for (Node& child : parent.children()) {
    if (Node* match = FindChild(child, objName)) return match;
  }
  return nullptr;
}

Node* GetChildAtIndex(const Node& parent, int index) {
  return index >= 0 && index < parent.childCount() ? &parent.child(index) : nullptr;
}

void CopyTransform(const Node& fromGo, Node& toGo) {
  // Read before the assignment, which would turn fromGo as well if it lay below toGo.
  const float worldRotation = fromGo.worldRotation();
  static_cast<Transform&>(toGo) = fromGo;
  // Makes up for differently turned parents. A source seen at 30 degrees with local rotation 30,
  // copied under a parent at 90, would show at 120; adding 30 - 120 leaves -60 locally and 30 on
  // the screen.
  toGo.rotation += worldRotation - toGo.worldRotation();
}

void DestroyObject(const Ref<Node>& obj) {
  if (!obj) return;
  // Among::All reaches inactive nodes too, so hidden pictures also let go of their sprites.
  for (Image* image : obj->GetAllInChildren<Image>(Among::All)) {
    image->sprite = image->overrideSprite = nullptr;
    image->effect = Effect::None;
  }
  for (UIParticle* particle : obj->GetAllInChildren<UIParticle>(Among::All)) particle->ClearFromManager();
  obj->SetActive(false);
  obj->SetParent(Root());
  obj->Destroy();
}

Node& CheckRootCanvasAndEventSystem() {
  Node* found = Root().FindDescendant("Canvas");
  Node& canvas = found ? *found : AddCanvas();
  canvas.SetActive(true);
  Input::Instance().enabled = true;
  return canvas;
}

Image& AddModalBlocker(Node* parent, std::function<void()> onClick, float alpha) {
  constexpr char kName[] = "ModalBlocker";
  // Calling this again for the same parent therefore adds no second sheet, but the new onClick and
  // alpha are then ignored.
  if (Image* existing = parent ? FindChildComponent<Image>(*parent, kName) : nullptr) return *existing;
  Node& blocker = (parent ? *parent : Root()).AddChild(kName);
  blocker.Stretch();
  Image& image = blocker.Add<Image>();
  image.color = kBlack.WithAlpha(alpha);
  UIEventListener& listener = UIEventListener::Get(blocker);
  if (onClick) listener.onClick.Add(&blocker, std::move(onClick));
  return image;
}

bool CheckScreenOverlap(const Node& elem, const Node* viewport, bool fullInside) {
  const Rect frame =
      (viewport ? CornersOnScreen(*viewport) : Rect{{}, Screen::Instance().size()}).Grown({-1, -1});
  const auto [min, max] = CornersOnScreen(elem);
  if (min.x > frame.max.x || min.y > frame.max.y || max.x < frame.min.x || max.y < frame.min.y) return false;
  // Strict comparisons make an element that lies exactly on the frame's border overlap it without
  // being fully inside.
  return !fullInside ||
         (min.x > frame.min.x && min.y > frame.min.y && max.x < frame.max.x && max.y < frame.max.y);
}

Vec2 WorldToCanvasPosition(const Node& canvas, Vec2 position) {
  const Screen& screen = Screen::Instance();
  const Vec2 pixel = screen.WorldToScreen(position);
  // The pixel becomes a fraction of the screen and then a point of the canvas's rect: pixel 320 of
  // 1280 lands a quarter of the way across.
  return canvas.rect().At({pixel.x / screen.size().x, pixel.y / screen.size().y});
}

Rect GetTransformWorldBounds(const Node& transform) {
  std::optional<Rect> bounds;
  for (const Graphic* graphic : transform.GetAllInChildren<Graphic>()) {
    const Rect box = graphic->node().worldBounds();
    // The first box starts the bounds, so the world's origin is not drawn in by an empty start.
    bounds = bounds.value_or(box).Including(box.min).Including(box.max);
  }
  return bounds.value_or(Rect::Around(transform.worldPosition(), {}));
}

}  // namespace game::SceneObjectUtil
