#include "framework/dialogs/info_box.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/windows/top_ui_order.h"
#include "framework/windows/ui_manager.h"
#include "ui_toolkit/screen/logic_screen.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr Vec2 kPadding{60, 50};
// The node that carries a dialog's title (the dialog kit names it so).
constexpr char kTitlePlaque[] = "plaque";
constexpr float kTitleGap = 8;

bool Seen(const Node& node) {
  for (const Node* at = &node; at; at = at->parent()) {
    if (at->alpha <= 0 || at->doomed()) return false;
  }
  return true;
}

// The title plaques in view beside the toast.
std::vector<Rect> TitlesInView(const Node& toast) {
  std::vector<Rect> titles;
  const Node* under = toast.parent();
  if (!under) return titles;
  for (const Node* node : under->Subtree(Among::Active)) {
    if (node->name == kTitlePlaque && !node->IsWithin(toast) && Seen(*node))
      titles.push_back(node->worldBounds());
  }
  return titles;
}

// How far the toast at `box` must move up or down so that none of its slide, from `distance` below its
// place to `distance` above, lies over a title: the least such move that keeps it on the screen.
float ShiftClearOf(const Rect& box, const std::vector<Rect>& titles, float screenHalfHeight) {
  const auto clearAt = [&](float shift) {
    const Rect swept{{box.min.x, box.min.y + shift - InfoBox::distance},
                     {box.max.x, box.max.y + shift + InfoBox::distance}};
    if (swept.min.y < -screenHalfHeight || swept.max.y > screenHalfHeight) return false;
    return std::ranges::none_of(titles,
                                [&](const Rect& title) { return !title.Intersection(swept).empty(); });
  };
  std::vector<float> shifts{0};
  for (const Rect& title : titles) {
    shifts.push_back(title.max.y + kTitleGap + InfoBox::distance - box.min.y);
    shifts.push_back(title.min.y - kTitleGap - InfoBox::distance - box.max.y);
  }
  std::ranges::sort(shifts, [](float a, float b) { return std::abs(a) < std::abs(b); });
  const auto clear = std::ranges::find_if(shifts, clearAt);
  return clear == shifts.end() ? 0 : *clear;
}

}  // namespace

REGISTER_COMPONENT(InfoBox);

InfoBox* InfoBox::Show(std::string text, float time, Vec2 position) {
  Ref<InfoBox>& last = Singleton<Ref<InfoBox>>();
  if (last) last->PopOut();

  Node* node = UIManager::ShowUISync(UIPATH);
  last = node ? &node->Require<InfoBox>() : nullptr;
  if (!last) return nullptr;
  node->anchoredPosition = position;
  last->showTime = time;
  last->FitTo(std::move(text));
  last->KeepOffTitles();
  return last.get();
}

void InfoBox::KeepOffTitles() {
  const std::vector<Rect> titles = TitlesInView(node());
  if (titles.empty()) return;
  const float shift =
      ShiftClearOf(node().worldBounds(), titles, static_cast<float>(LogicScreen::height()) * 0.5f);
  const float scale = node().parent() ? node().parent()->worldScale().y : 1;
  if (shift != 0 && scale != 0) node().anchoredPosition.y += shift / scale;
}

void InfoBox::FitTo(std::string text) {
  info->SetText(std::move(text));
  // The width comes first, since it decides where the text wraps.
  node().sizeDelta.x =
      std::min(info->PreferredWidth(), static_cast<float>(LogicScreen::width())) + kPadding.x;
  node().sizeDelta.y = info->PreferredHeight() + kPadding.y;
}

void InfoBox::OnCreate() { TopUIOrder::Add(node()); }

void InfoBox::OnDestroy() { TopUIOrder::Remove(node()); }

void InfoBox::OnStart() {
  // A newer toast of the same frame has already sent this one away.
  if (!gts.IsComplete()) return;
  const float y = node().anchoredPosition.y;
  node().anchoredPosition.y -= distance;
  gts.AddTween(Sequence(node())
                   .Append(MoveYTo(node(), y, kSlideSeconds).SetEase(Ease::OutCirc))
                   .AppendInterval(showTime)
                   .Append(SlideAway(y))
                   .SetUnscaled());
}

void InfoBox::PopOut() {
  gts.Kill();
  gts.AddTween(SlideAway(node().anchoredPosition.y).SetUnscaled());
}

Tween InfoBox::SlideAway(float fromY) {
  return MoveYTo(node(), fromY + distance, kSlideSeconds).SetEase(Ease::InCirc).OnComplete([this] {
    node().Destroy();
  });
}

void InfoBox::Describe(Fields& fields) {
  fields.Part("info", info);
  fields.Value("showTime", showTime);
}

}  // namespace game
