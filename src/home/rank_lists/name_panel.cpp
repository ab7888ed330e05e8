/*
 * Builds the rank list window of one ladder and brings the player's rank into view. Populate runs
 * on start: it reads names, tips and bags through Ladder, makes a row per rank from the template,
 * delays the pop-in of those near the current rank, and then lets Place scroll or size the result.
 * The zoom of the whole window is a separate task.
 */
#include "home/rank_lists/name_panel.h"

#include <string>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "framework/util/common_utils.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "home/rank_lists/name_panel_item.h"

namespace game {
namespace {

constexpr float kZoomFrom = 0.6f;
constexpr float kZoomSeconds = 0.5f;

// At current rank 5, rank 4 is Finished, 5 is Current and 6 is UnFinished.
NamePanelItem::StateType StateOf(int level, int current) {
  using enum NamePanelItem::StateType;
  return level < current ? Finished : level == current ? Current : UnFinished;
}

}  // namespace

REGISTER_COMPONENT(NamePanel);

Task<> NamePanel::ShowHero() { co_await UIManager::ShowUI(kHeroPath); }
Task<> NamePanel::ShowHouse() { co_await UIManager::ShowUI(kHousePath); }
Task<> NamePanel::ShowFortuneGod() { co_await UIManager::ShowUI(kFortuneGodPath); }

Task<> NamePanel::OnShowAsync(std::any /*args*/) {
  node().SetScale(kZoomFrom);
  // OutBack overshoots full size a little before it settles at 1.
  co_await ScaleTo(node(), 1, kZoomSeconds).SetEase(Ease::OutBack);
}

int NamePanel::GetCurLevel() const {
  const PlayerData& player = PlayerData::Instance();
  switch (type) {
    case NamePanelType::HeroUpgradeType: return player.roleLvl;
    case NamePanelType::HouseUpgradeType: return player.houseLvl;
    case NamePanelType::FortuneGodUpgradeType: return player.fortuneGodLevel;
  }
  // Rank 0 lies below every row, so all of them would show as UnFinished.
  return 0;
}

void NamePanel::Populate() {
  if (!rowTemplate) {
    LogError("the rank list's row template is not bound");
    return;
  }
  if (!content) {
    LogError("Didn't bind the content right.");
    return;
  }
  const name_panel::Ladder ladder(type, ConfigMgr::Instance());
  const int count = ladder.GetTotalCount();
  const int current = GetCurLevel();
  const name_panel::PopIn popIn = name_panel::PopInAround(current);
  for (int level = 1; level <= count; ++level) {
    NamePanelItem& row = GameUtil::InstantiateAndActive(*rowTemplate, *content);
    // Ranks are made from 1 upwards and each goes in front of the earlier ones, which leaves the
    // highest on top.
    row.node().SetAsFirstSibling();
    row.node().name = "rank_" + std::to_string(level);
    row.SetContent(ladder.GetName(level), ladder.GetTipText(level), StateOf(level, current),
                   ladder.GetRedBagType(level));
    // Rows outside the pop-in range get no delay and no animation; they are there from the start.
    if (const auto delay = popIn.DelayOf(level)) CommonUtils::SetShowAnim(row.node(), *delay);
  }
  // Comes last, because the list can only be arranged and scrolled once all its rows exist.
  Place(count, current);
}

// A long ladder scrolls to the player's rank; a short one is a box just large enough.
void NamePanel::Place(int count, int current) {
  // Eight ranks or more scroll and need scrollView bound; seven or fewer need frame, which becomes
  // 809 high for seven.
  if (count > name_panel::kMostUnscrolled) {
    // The rows must have their places before the list can be scrolled among them.
    if (auto* layout = content->Get<LayoutGroup>()) layout->Arrange();
    content->anchoredPosition.y = name_panel::ScrollFor(count, current, scrollView->viewport().size().y);
    return;
  }
  frame->anchorMin = frame->anchorMax = {0.5f, 0.5f};
  frame->SetSize({frame->size().x, name_panel::BoxHeightFor(count)});
}

void NamePanel::OnClose() { node().Destroy(); }

void NamePanel::Describe(Fields& fields) {
  fields.Part("rowTemplate", rowTemplate);
  fields.Part("content", content);
  fields.Part("scrollView", scrollView);
  fields.Part("frame", frame);
  fields.Choice("type", type,
                {{"hero", NamePanelType::HeroUpgradeType},
                 {"house", NamePanelType::HouseUpgradeType},
                 {"fortuneGod", NamePanelType::FortuneGodUpgradeType}});
  fields.Action("OnClose", this, &NamePanel::OnClose);
}

}  // namespace game
