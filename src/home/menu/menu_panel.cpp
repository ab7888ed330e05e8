/*
 * Runs the mode menu: it shows which entries are open at the player's level, and leads from a
 * tapped entry to its mode. Refreshing and tapping both read the start level afresh through
 * EntryOf, so the lock drawn and the lock enforced follow one rule. A tap asks Door for the mode's
 * window, then closes the menu and opens that window. The shared isShow outlives the panel and
 * tells ReShow whether to bring the menu back.
 */
#include "home/menu/menu_panel.h"

#include <fmt/format.h>

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/scroll_view.h"
#include "framework/util/common_utils.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "framework/windows/ui_root.h"
#include "home/menu/menu_links.h"
#include "platform_bridge/analytics/track_util.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"
#include "ui_toolkit/touch/disable_touch.h"

namespace game {
namespace {

constexpr double kBeforeScroll = 0.05;
constexpr double kBeforeReShow = 0.033;

MenuEntry EntryOf(MenuMode mode) {
  // The mode's number is the index, so the order of MenuMode and of the MenuEntries array must
  // change together.
  return MenuEntries(ConfigMgr::Instance().GetOnlineConf())[static_cast<size_t>(mode)];
}

Node& Require(Node& button, std::string_view path) {
  Node* found = button.Find(path);
  // A layout without the expected child fails here with both names in the message, rather than at
  // a null pointer later.
  if (!found) throw std::runtime_error(fmt::format("the entry {} has no {}", button.name, path));
  return *found;
}

}  // namespace

REGISTER_COMPONENT(MenuPanel);

Task<> MenuPanel::Show() { co_await UIManager::ShowUI(kLayout); }

Task<> MenuPanel::ReShow() {
  co_await Delay(kBeforeReShow);
  const Node* top = UIRoot::TopWindow();
  // Both must hold: the menu was left for a mode, and the home screen is in front. If another
  // window is on top, the mark is dropped, so a later return home doesn't open the menu either.
  if (statics().isShow && top && top->name == "Home") {
    co_await Show();
  } else {
    statics().isShow = false;
  }
}

Task<> MenuPanel::OnShowAsync(std::any) {
  RefreshView();
  // Not awaited, so the scroll position is set 0.05 seconds later without waiting for the
  // animation to end.
  animation->PlayOnShowAnimation();
  co_await Delay(kBeforeScroll);
  scrollView->SetNormalizedPosition(1, 1);
  statics().isShow = true;
}

void MenuPanel::RefreshView() {
  flowerText->SetText(std::to_string(PlayerData::Instance().flower));
  RefreshChallengeBtn();
  RefreshFestivalBtn();
  RefreshJudgeBtn();
  RefreshIdiomChainBtn();
}

// The mask and the label are switched together. The lock text is set even on an open entry, where
// its label is hidden.
void MenuPanel::RefreshEntry(MenuMode mode) {
  const MenuEntry entry = EntryOf(mode);
  const bool locked = !entry.OpenAt(PlayerData::Instance().level);
  Node& button = Button(mode);
  GameUtil::SetActiveEx(Require(button, "Content/mask"), locked);
  Node& label = Require(button, "Content/unlockLabel");
  GameUtil::SetActiveEx(label, locked);
  label.Require<TextEx>().SetText(entry.LockText());
}

Node& MenuPanel::Button(MenuMode mode) const {
  switch (mode) {
    case MenuMode::Challenge: return *dailyChallenge;
    case MenuMode::Poem: return *poem;
    case MenuMode::Judge: return *judege;
    case MenuMode::IdiomChain: break;
  }
  return *idiom;
}

// An empty result stands for both a locked entry and a mode the app has not filled in, so the
// click handlers need one test before they close the menu. The link is returned as a copy, which
// the handler keeps while the window opens.
std::function<Task<>()> MenuPanel::Door(MenuMode mode) const {
  if (!EntryOf(mode).OpenAt(PlayerData::Instance().level)) return {};
  const MenuLinks& links = MenuLinks::Instance();
  switch (mode) {
    case MenuMode::Challenge: return links.showChallenge;
    case MenuMode::Poem: return links.showPoem;
    case MenuMode::Judge: return links.showJudge;
    case MenuMode::IdiomChain: break;
  }
  return links.showIdiomChain;
}

// Each mode's window outlives the menu, which goes as the mode comes; isShow stays set for the way home.
Task<> MenuPanel::OnClickDailyChallengeBtn() {
  const auto door = Door(MenuMode::Challenge);
  if (!door) co_return;
  LogInfo("OnClickDailyChallengeBtn");
  OnEnterTrack("challenge");
  // Started but not awaited, so the mode begins to open without waiting for the menu's closing
  // animation.
  Hide();
  co_await door();
}

Task<> MenuPanel::OnBtnIdiomChainClick() {
  const auto door = Door(MenuMode::IdiomChain);
  if (!door) co_return;
  Hide();
  // Not awaited here, unlike in the other handlers: tracking follows without waiting for the
  // window to be up.
  door();
  OnEnterTrack("long");
}

Task<> MenuPanel::OnClickJudgetn() {
  const auto door = Door(MenuMode::Judge);
  if (!door) co_return;
  Hide();
  {
    // The guard lives in this inner block, so it ends when the window is up and before the
    // tracking call.
    const DisableTouch block;
    LogInfo("OnClickJudgetn");
    co_await door();
  }
  OnEnterTrack("judge");
}

Task<> MenuPanel::OnClickFestival() {
  const auto door = Door(MenuMode::Poem);
  if (!door) co_return;
  Hide();
  const DisableTouch block;
  LogInfo("OnClickFestival");
  co_await door();
  OnEnterTrack("poem");
}

Task<> MenuPanel::OnClickRank() {
  LogInfo("click challenge rank!");
  // Tested before the menu is hidden, so a player without a network gets the toast and keeps the
  // menu.
  if (!InitMark::Instance().hasNetwork) {
    CommonUtils::ShowToast("网络异常", 2000);
    co_return;
  }
  // Taken straight from the links and not through Door, as the rankings have no start level.
  const auto door = MenuLinks::Instance().showChallengeRank;
  if (!door) co_return;
  Hide();
  co_await door();
}

void MenuPanel::OnCloseClick() {
  Hide();
  // Hide leaves the mark alone; clearing it here is what sets a plain close apart from leaving for
  // a mode.
  statics().isShow = false;
}

Task<> MenuPanel::Hide() {
  // A second call while the closing animation plays returns at once, so the node is destroyed
  // once.
  if (std::exchange(hiding_, true)) co_return;
  co_await animation->PlayOnCloseAnimation();
  node().Destroy();
}

void MenuPanel::OnEnterTrack(const std::string& type) { TrackUtil::Track("click_page", {{"page", type}}); }

void MenuPanel::Describe(Fields& fields) {
  fields.Part("scrollView", scrollView);
  fields.Part("flowerText", flowerText);
  fields.Part("judege", judege);
  fields.Part("dailyChallenge", dailyChallenge);
  fields.Part("poem", poem);
  fields.Part("idiom", idiom);
  fields.Sibling("animation", animation);
  fields.Action("OnClickDailyChallengeBtn", this, &MenuPanel::OnClickDailyChallengeBtn);
  fields.Action("OnClickFestival", this, &MenuPanel::OnClickFestival);
  fields.Action("OnClickJudgetn", this, &MenuPanel::OnClickJudgetn);
  fields.Action("OnBtnIdiomChainClick", this, &MenuPanel::OnBtnIdiomChainClick);
  fields.Action("OnClickRank", this, &MenuPanel::OnClickRank);
  fields.Action("OnCloseClick", this, &MenuPanel::OnCloseClick);
}

}  // namespace game
