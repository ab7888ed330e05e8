#include "home/wives/home_wife_scroll.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "framework/assets/assets_manager.h"
#include "framework/util/game_util.h"
#include "home/home_links.h"

namespace game {
namespace {

constexpr double kPoll = 0.033;
constexpr float kGap = 90;
constexpr float kFigureScale = 0.62f;
constexpr int kShown = 3;  // The yard holds no more; the book has them all.

}  // namespace

REGISTER_COMPONENT(HomeWifeScroll);

void HomeWifeScroll::UpdateInfo() {
  std::vector<Slot> old = std::move(slots_);
  slots_.clear();
  for (const int id : PlayerData::Instance().GetWifeIdArr()) {
    const auto kept = std::ranges::find(old, id, &Slot::wifeId);
    if (kept != old.end() && kept->node) {
      slots_.push_back(*kept);
      old.erase(kept);
    } else {
      slots_.push_back(MakeSlot(id));
    }
  }
  for (const Slot& gone : old) GameUtil::DestroySceneObject(gone.node);
  Place();
}

HomeWifeScroll::Slot HomeWifeScroll::MakeSlot(int wifeId) {
  Node& slot = row->AddChild(fmt::format("wife_{}", wifeId));
  slot.pivot = {0.5f, 0};
  LoadFigure(Ref(slot), wifeId);
  return {wifeId, Ref(slot), {}};
}

Task<> HomeWifeScroll::LoadFigure(Ref<Node> slot, int wifeId) {
  const std::string path = fmt::format("Assets/Res/UI/Wifes/wife_{}.ui", wifeId);
  const LayoutPtr layout = co_await AssetsManager::LoadAsync<Layout>(path);
  if (!slot || !layout) co_return;
  Node& figure = layout->Instantiate(*slot);
  figure.scale = figure.scale * kFigureScale;
  for (Slot& entry : slots_)
    if (entry.node == slot) entry.figure = Ref(figure);
}

// Front to back from the hero's side; the empty place comes after the last one standing.
void HomeWifeScroll::Place() {
  const int count = static_cast<int>(slots_.size());
  for (int i = 0; i < count; ++i) {
    Node& slot = *slots_[static_cast<size_t>(i)].node;
    const int place = count - 1 - i;  // The best-ranked nearest the hero.
    GameUtil::SetActiveEx(slot, place < kShown);
    slot.anchoredPosition = {kGap * static_cast<float>(place), 0};
    slot.SetSiblingIndex(0);
  }
  LastOne->anchoredPosition = {kGap * static_cast<float>(std::min(count, kShown - 1)), 0};
}

void HomeWifeScroll::SetLastOne(bool isShow) {
  GameUtil::SetActiveEx(*LastOne, isShow);
  Place();
}

Task<> HomeWifeScroll::ShowNewWife(int index) {
  co_await Delay(0.05);
  if (index >= 0 && static_cast<size_t>(index) < slots_.size()) {
    const Ref<Node> slot = slots_[static_cast<size_t>(index)].node;
    // Found again after each wait: a refresh may rebuild the list meanwhile.
    const auto figureOf = [this, slot] {
      const auto found = std::ranges::find(slots_, slot, &Slot::node);
      return found == slots_.end() ? Ref<Node>() : found->figure;
    };
    for (double waited = 0; slot && !figureOf() && waited < kFigureWait; waited += kPoll)
      co_await Delay(kPoll);
    if (const Ref<Node> figure = figureOf()) {
      const Vec2 full = figure->scale;
      figure->scale = full * 0.1f;
      co_await ScaleTo(*figure, full, 0.3f).SetEase(Ease::OutBack);
    } else {
      LogWarning("the new companion at {} has no figure to bring in", index);
    }
  }
  if (const auto& open = HomeLinks::Instance().checkOpenRedbag) co_await open();
}

void HomeWifeScroll::Describe(Fields& fields) {
  fields.Part("row", row);
  fields.Part("LastOne", LastOne);
}

}  // namespace game
