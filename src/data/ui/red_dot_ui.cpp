/*
 * Switches a badge's picture by asking the badge counters whether one of its kinds is above zero.
 * The first enabling subscribes and shows the present state; from then on a change of a listed
 * kind asks again.
 */
#include "data/ui/red_dot_ui.h"

#include <algorithm>
#include <utility>

#include "engine/scene/fields.h"

template <>
game::RedDotType engine::FieldType<game::RedDotType>::Parse(std::string_view text, Node&) {
  using game::RedDotType;
  std::vector<std::pair<std::string_view, RedDotType>> kinds;
  // Walks the enum by number, so the kinds must run without gaps from 1 and Festival must stay the
  // last.
  for (int value = 1; value <= static_cast<int>(RedDotType::Festival); ++value) {
    const auto kind = static_cast<RedDotType>(value);
    kinds.emplace_back(game::NameOf(kind), kind);
  }
  return ParseChoice<RedDotType>(text, kinds);
}

namespace game {

REGISTER_COMPONENT(RedDotUI);

void RedDotUI::OnEnable() {
  if (std::exchange(begun_, true)) return;
  if (keys.empty()) {
    if (redDot) redDot->SetEnabled(false);
    return;
  }
  RedDotMgr::Instance().Changed.Add(this, &RedDotUI::OnChanged);
  // Whichever listed kind is passed, OnChanged() looks at them all.
  OnChanged(keys.front());
}

void RedDotUI::OnDestroy() {
  if (begun_ && !keys.empty()) RedDotMgr::Instance().Changed.RemoveAll(this);
}

void RedDotUI::OnChanged(RedDotType type) {
  // The picture may have gone with a child node before the button.
  if (!redDot || std::ranges::find(keys, type) == keys.end()) return;
  const RedDotMgr& badges = RedDotMgr::Instance();
  redDot->SetEnabled(std::ranges::any_of(keys, [&](RedDotType key) { return badges.Get(key) > 0; }));
}

void RedDotUI::Describe(Fields& fields) {
  fields.Part("redDot", redDot);
  fields.Value("keys", keys);
}

}  // namespace game
