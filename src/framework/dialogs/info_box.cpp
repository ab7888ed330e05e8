#include "framework/dialogs/info_box.h"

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
  return last.get();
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
