/*
 * Redraws the home screen from the player's data and then offers the popups that are due.
 * RefreshAll waits for an open cash bag to close, runs the refreshers one after another, and stops
 * short of the popups while a tutorial is pending or running. The refreshers also work alone, as
 * the rank-up code uses them for the role, the house and the tip. Hero, house and animal are
 * loaded by paths that depend on a level; when a load fails, the old hero or house picture stays,
 * but the old animal is already removed.
 */
#include <fmt/format.h>

#include "config/config_mgr.h"
#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "engine/layout/layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/assets/assets_manager.h"
#include "framework/util/game_util.h"
#include "home/fortune_god/fortune_god_avatar.h"
#include "home/home.h"
#include "home/home_links.h"
#include "home/wives/home_wife_scroll.h"
#include "ui_toolkit/screen/logic_screen.h"

// The refresh: every part of the screen read again from the player's data, then the popups that are due.
namespace game {
namespace {

constexpr double kPoll = 0.033;
constexpr float kHeroScale = 0.9f;
constexpr float kHouseGrow = 0.15f;
constexpr const char* kEffectClip = "upgrade";

// Calling an empty std::function throws, so the link is tested first.
bool Ask(const std::function<bool()>& link) { return link && link(); }

// The title reads downwards, one character a line.
std::string Upright(const std::string& text) {
  std::string lines;
  // Split by code point, not by byte, so a multi-byte character stays whole. Three characters give
  // three lines with no newline at either end.
  for (const char32_t ch : ToUtf32(text)) lines += (lines.empty() ? "" : "\n") + ToUtf8(ch);
  return lines;
}

// The house fills the width of a wide screen as it does a tall one.
Vec2 HouseScale() {
  // One factor for both axes keeps the proportions: at 1.5 times the design width the house is 1.5
  // times as large.
  return Vec2{1, 1} * (static_cast<float>(LogicScreen::width()) / LogicScreen::kDesignWidth);
}

}  // namespace

Task<> Home::RefreshAll() {
  if (!node().activeInHierarchy()) co_return;
  const HomeLinks& links = HomeLinks::Instance();
  while (Ask(links.isRedBagShowing)) co_await Delay(kPoll);
  TryTutorialUnlockDress();
  RefreshExtraBtnDisplay();
  RefreshRoleLabel();
  RefresRoleAnim();
  fortuneGodAvatar->Refresh();
  RefreshHouseImg();
  ThisHomeWifeScroll->UpdateInfo();
  UpdateBtnState();
  UpdateRedInfo();
  // UpdateBtnState changes nothing while the due step stays the same, so the count of levels left
  // is renewed here.
  RefreshTipLabel();
  RefreshBtnShop();
  RefreshLotteryBtn();
  RefreshOnlinePackBtn();
  OnGoldChange();
  RefreshDress(0);
  RefreshMenuGate(0);
  if (!Ask(links.hasRedInfo) && links.updateRedUserInfo) links.updateRedUserInfo();
  // Tested this late because RefreshDress and RefreshMenuGate above raise isTutorial when their
  // gate opens; an earlier test would let popups cover the announcement.
  if (isTutorial || TutorialBusy()) co_return;
  co_await PopupChain();
}

// dressTutorialDue_ covers the time between the dress gate opening and the tutorial being handed
// to its link, when the link cannot tell of it yet.
bool Home::TutorialBusy() const { return dressTutorialDue_ || Ask(HomeLinks::Instance().tutorialing); }

Task<> Home::PopupChain() {
  // A true answer here or from the board ends the chain, so the later popups wait for another
  // refresh.
  if (co_await PlayerData::Instance().CheckHasGift(false, {})) co_return;
  if (const auto& board = HomeLinks::Instance().showNotifyBoard; board && co_await board()) co_return;
  co_await CheckOpenEnergyNotice();
}

Task<bool> Home::CheckOpenEnergyNotice() {
  const HomeLinks& links = HomeLinks::Instance();
  if (PlayerData::Instance().level <= 4) co_return false;
  // The reminder invitation goes before the rating prompt: when it is shown, the prompt is passed
  // over this time. Only the invitation makes the result true.
  if (InitMark::Instance().platform == "iOS" && Ask(links.needEnergyNotice) && links.showEnergyNotice) {
    co_await links.showEnergyNotice();
    co_return true;
  }
  if (Ask(links.needRating) && links.presentRating) links.presentRating();
  co_return false;
}

void Home::RefreshTipLabel() {
  const PlayerData& player = PlayerData::Instance();
  const ConfLvl* conf = player.FindNextLevelUpConf();
  // Only hidden here: whether it shows at all is the up button's state.
  if (!conf) {
    GameUtil::SetActiveEx(*tipLabel, false);
    return;
  }
  // The first unmet requirement in the order role, house, companions names the goal. With the role
  // reached and house 2 of 3, the tip speaks of the house even if companions are lacking too.
  const char* what = player.roleLvl < conf->hero                    ? "升官"
                     : player.houseLvl < conf->house                ? "换房"
                     : player.GetSinceWifeCnt() < conf->Wife_number ? "招纳门客"
                                                                    : "";
  // With the next rank-up at level 12 and the player at level 9, the tip says 3 levels.
  tipLabel->SetText(
      fmt::format("还差 <size=60><color=#66cc66>{}</color></size> 关可{}", conf->id - player.level, what));
}

void Home::RefreshRoleLabel() {
  const std::string title = ConfigMgr::Instance().GetRoleNameByLvl(PlayerData::Instance().roleLvl);
  roleLabel->SetText(Upright(title));
  const auto count = static_cast<float>(ToUtf32(title).size());
  // Grows with the title: three characters give 32 * 3 + 70 = 166.
  roleLabelBg->SetSize({roleLabelBg->size().x, 32 * count + 70});
}

void Home::RefresRoleAnim() {
  const std::string path =
      fmt::format("Assets/Res/UI/Home/Heroes/hero_{}.ui", PlayerData::Instance().roleLvl);
  const LayoutPtr layout = AssetsManager::Load<Layout>(path);
  if (!layout) {
    LogError("no hero at {}; the one before stays", path);
    return;
  }
  GameUtil::DestroySceneObject(roleAnim);
  Node& hero = layout->Instantiate(*roleBase);
  // Multiplied, not assigned, so a scale set in the hero's layout still counts.
  hero.scale = hero.scale * kHeroScale;
  hero.SetLocalPosition({});
  roleAnim = Ref(hero);
}

void Home::UpdateRoleAnim() {
  RefresRoleAnim();
  PlayEffect(*roleBase, "Assets/Res/UI/Effect/upgrade.figure");
}

// An effect plays once where it is put and then goes; one that cannot be loaded is left out.
void Home::PlayEffect(Node& parent, const std::string& figure) {
  const auto asset = AssetsManager::Load<FigureAsset>(figure);
  if (!asset) {
    LogError("no effect at {}", figure);
    return;
  }
  Node& effect = parent.AddChild("effect");
  Animator& animator = effect.Add<Animator>();
  animator.SetFigure(asset);
  // Named, not the default: the shared upgrade figure has none.
  if (!animator.Play(kEffectClip, 1)) {
    effect.Destroy();
    return;
  }
  animator.onComplete.Add(&effect, [&effect] { effect.Destroy(); });
}

void Home::RefreshHouseImg() {
  // Goes before the early return below, so the animal follows the house level even when the
  // picture is unchanged or cannot be loaded.
  LoadDesAnimation();
  const std::string path =
      fmt::format("Assets/Res/Textures/Houses/house_{}.png", PlayerData::Instance().houseLvl);
  const SpritePtr picture = AssetsManager::Load<Sprite>(path);
  // An unchanged picture is left alone; otherwise each refresh would play the growing again.
  if (!picture || picture == houseImg->sprite) return;
  houseImg->sprite = picture;
  houseImg->SetNativeSize();
  Node& house = houseImg->node();
  house.scale = HouseScale() * 0.7f;
  ScaleTo(house, HouseScale(), kHouseGrow);
}

// The animal of the yard: a chicken at the first house and a fish in the pond of the second.
void Home::LoadDesAnimation() {
  const int house = PlayerData::Instance().houseLvl;
  const std::string path = house == 1   ? "Assets/Res/UI/Home/Others/chicken.ui"
                           : house == 2 ? "Assets/Res/UI/Home/Others/fish.ui"
                                        : "";
  // The same path keeps the animal that is there. In a house other than 1 or 2 the path is empty,
  // and the old animal is removed with none put in its place.
  if (path == lastLoadDesAnimStr) return;
  GameUtil::DestroySceneObject(desAnim);
  lastLoadDesAnimStr = path;
  if (path.empty()) return;
  const LayoutPtr layout = AssetsManager::Load<Layout>(path);
  if (!layout) {
    LogError("no animal at {}", path);
    return;
  }
  Node& animal = layout->Instantiate(houseImg->node());
  // Anchored at the house's pivot, so the offsets below are measured from that point.
  animal.SetAnchor(houseImg->node().pivot);
  animal.anchoredPosition = house == 1 ? Vec2{170, -30} : Vec2{170, 0};
  desAnim = Ref(animal);
}

void Home::RefreshBtnShop() {
  houseImg->node().scale = HouseScale();  // A grow under way ends there too.
  GameUtil::SetActiveEx(*btnShop, ConfigMgr::Instance().GetOnlineConf().isShopOpen());
}

}  // namespace game
