#include "home/wives/home_wife_scroll.h"

#include <algorithm>
#include <ranges>

#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"
#include "framework/util/game_util.h"
#include "home/home_links.h"
#include "home/wives/home_wife.h"
#include "home/wives/wife_rows.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

constexpr float kBackRise = 46;
constexpr float kHeight = 260;

int Standing(const Node& row) {
  return static_cast<int>(std::ranges::count_if(
      row.children(), [](const Node& slot) { return !slot.doomed() && slot.activeSelf(); }));
}

}  // namespace

REGISTER_COMPONENT(HomeWifeScroll);

void HomeWifeScroll::OnCreate() { WifeBubble->node().scale = {0, 0}; }

bool HomeWifeScroll::CanHorizontal() const {
  return WifeRows::Scrolls(static_cast<int>(PlayerData::Instance().GetWifeIdArr().size()));
}

void HomeWifeScroll::UpdateInfo() {
  std::vector<Ref<HomeWife>> old = std::move(allWifeList_);
  allWifeList_.clear();
  for (const int id : PlayerData::Instance().GetWifeIdArr()) {
    const auto kept =
        std::ranges::find_if(old, [id](const Ref<HomeWife>& slot) { return slot && slot->WifeID == id; });
    HomeWife* slot = nullptr;
    if (kept != old.end()) {
      slot = kept->get();
      old.erase(kept);
    } else {
      slot = &NewSlot(id);
    }
    allWifeList_.emplace_back(*slot);
    const bool front = WifeRows::InFront(static_cast<int>(allWifeList_.size()), isPutLastOneInFront);
    slot->node().SetParent(front ? *FrontFahter : *BackFahter);
    slot->node().SetAsLastSibling();
    slot->node().scale = {1, 1};
    isPutLastOneInFront = !front;
  }
  for (const auto& gone : std::views::reverse(old)) GameUtil::DestroySceneObject(Ref<Component>(gone));
  LayOut();
  if (isFirst) {
    MoveToRight();
    isFirst = false;
  }
  scrollRect->horizontal = CanHorizontal();
}

HomeWife& HomeWifeScroll::NewSlot(int wifeId) {
  HomeWife& slot = GameUtil::InstantiateAndActive(*TemplateWife, *FrontFahter);
  slot.UpdateInfo(wifeId);
  return slot;
}

void HomeWifeScroll::SetLastOne(bool isShow) {
  if (!isShow) {
    GameUtil::DestroySceneObject(Ref<Component>(CreateLastOne));
    CreateLastOne = {};
  } else {
    if (!CreateLastOne) CreateLastOne = Ref(GameUtil::InstantiateAndActive(*LastOne, *FrontFahter));
    isPutLastOneInFront = WifeRows::PlaceholderInFront(static_cast<int>(allWifeList_.size()));
    CreateLastOne->node().SetParent(isPutLastOneInFront ? *FrontFahter : *BackFahter);
    CreateLastOne->node().SetAsFirstSibling();
  }
  LayOut();
}

void HomeWifeScroll::LayOut() {
  const float shown = scrollRect->viewport().size().x - behindHero;
  const float step = WifeRows::Step(Standing(*FrontFahter), Standing(*BackFahter), shown, CanHorizontal());
  float width = 0;
  for (Node* row : {BackFahter.get(), FrontFahter.get()}) {
    const float start = behindHero + WifeRows::kMargin + (row == BackFahter.get() ? step / 2 : 0);
    int place = 0;
    for (Node& slot : row->children()) {
      if (slot.doomed() || !slot.activeSelf()) continue;
      slot.anchoredPosition = {start + step * static_cast<float>(place++), 0};
      width = std::max(width, slot.anchoredPosition.x + WifeRows::kMargin);
    }
  }
  content->SetSize({std::max(width, scrollRect->viewport().size().x), kHeight});
  BackFahter->anchoredPosition.y = kBackRise;
}

// The latest companions stand at the right end; a yard that fits shows from its left.
Routine HomeWifeScroll::MoveToRight() {
  co_await NextFixedStep();
  co_await EndOfFrame();
  if (CanHorizontal()) {
    scrollRect->SetNormalizedPosition(0, 1);
  } else {
    content->anchoredPosition.x = 0;
  }
}

Task<> HomeWifeScroll::ShowNewWife(int index) {
  WifeBubble->node().scale = {0, 0};
  co_await Delay(0.05);
  if (index >= 0 && static_cast<size_t>(index) < allWifeList_.size()) {
    if (const Ref<HomeWife> slot = allWifeList_[static_cast<size_t>(index)]) {
      if (CanHorizontal()) {
        const Rect yard = scrollRect->viewport().worldBounds();
        const float middle = (yard.min.x + behindHero + yard.max.x) / 2;  // Of the part not behind the hero.
        content->anchoredPosition.x += middle - slot->node().worldPosition().x;
        scrollRect->StopMovement();
      }
      co_await slot->NewInTeam();
    }
  }
  if (const auto& open = HomeLinks::Instance().checkOpenRedbag) co_await open();
}

void HomeWifeScroll::Describe(Fields& fields) {
  fields.Part("FrontFahter", FrontFahter);
  fields.Part("BackFahter", BackFahter);
  fields.Part("content", content);
  fields.Part("WifeBubble", WifeBubble);
  fields.Part("TemplateWife", TemplateWife);
  fields.Part("LastOne", LastOne);
  fields.Part("scrollRect", scrollRect);
  fields.Part("keepClear", keepClear);
  fields.Part("quietWhile", quietWhile);
  fields.Value("behindHero", behindHero);
}

}  // namespace game
