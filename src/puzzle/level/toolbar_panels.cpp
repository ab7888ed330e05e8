/*
 * Picks which of the festival, help and diamond buttons a level gets, and opens the panels behind
 * the bar's buttons. The festival comes first, help stands in while gold is not open, and the
 * diamond button is what remains. The panels come from LevelLinks, and a tap whose link is empty
 * opens nothing.
 */
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "framework/events/event_bus.h"
#include "framework/util/common_utils.h"
#include "platform_bridge/analytics/track_util.h"
#include "puzzle/level/level_links.h"
#include "puzzle/level/toolbar.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"
#include "ui_toolkit/touch/disable_touch.h"

// The level's own button and the panels behind the buttons.
namespace game {
namespace {

constexpr int kNoNetworkToast = 2000;

// Takes the function by value, so the coroutine holds its own copy for as long as the panel is
// awaited.
Task<> Open(std::function<Task<>()> panel) {
  if (panel) co_await panel();
}

}  // namespace

void Toolbar::Refresh() {
  // The challenge's bar has no button of the level's own.
  if (!btnGold || !btnHelp || !btnFestival) return;
  PlayerData& player = PlayerData::Instance();
  // Both are hidden first, since the same bar serves level after level and each way out below
  // shows just the button it needs.
  btnGold->node().SetActive(false);
  btnHelp->node().SetActive(false);
  const auto& special = LevelLinks::Instance().specialLevel;
  const auto state = special ? special() : std::nullopt;
  // An open festival is not enough: it must be unfinished, and the level under way must be of the
  // festival kind.
  const bool festival = player.IsFestivalOpen() && !player.IsFestivalComplete() && state &&
                        state->mod == SpecialLevelMod::Festival;
  btnFestival->node().SetActive(festival);
  if (festival) return;
  if (!player.IsGoldOpen()) {
    btnHelp->node().SetActive(true);
    return;
  }
  ShowGoldButton(player.GoldLevelCD());
}

void Toolbar::ShowGoldButton(int distance) {
  btnGold->node().SetActive(true);
  // No distance to count down (none, or no gold level within reach) shows what this level has collected.
  const bool counting = distance > 0;
  if (labelCurGold) labelCurGold->node().SetActive(!counting);
  labelGoldCd->node().SetActive(counting);
  // A distance of 3 reads 3关; at 0 this label is hidden and the collected count shows in its
  // place.
  if (counting) labelGoldCd->SetText(std::to_string(distance) + "关");
  imgGold->sprite = counting ? spriteGoldCd : spriteGoldCount;
}

Task<> Toolbar::OnClickGold() {
  if (enable) co_await Open(LevelLinks::Instance().showGoldHelp);
}

Task<> Toolbar::OnClickHelp() {
  if (!enable) co_return;
  eventBus->FireEvent("game_action");
  co_await Open(LevelLinks::Instance().showTutorial);
}

Task<> Toolbar::OnClickChallengeRank() {
  if (!enable) co_return;
  // Checked before the link is used, so without a network the player gets a toast and no panel.
  if (!InitMark::Instance().hasNetwork) {
    CommonUtils::ShowToast("无法连接，请检查网络", kNoNetworkToast);
    co_return;
  }
  co_await Open(LevelLinks::Instance().showChallengeRank);
}

Task<> Toolbar::OnClickFestival() {
  if (!enable) co_return;
  TrackUtil::Track("click_page", {{"page", "festival"}});
  // Lives in the coroutine's frame, so it is held until the panel's task has ended.
  const DisableTouch block;
  LogInfo("OnClickFestival");
  co_await Open(LevelLinks::Instance().showFestivalDraw);
}

}  // namespace game
