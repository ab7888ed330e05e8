/*
 * Runs the window of the draw from its entry to its return home. Showing it prepares the sedans
 * and the hero; a tap then fixes clickIndex, takes the draw and starts ShowRewards, which plays
 * the reveal. GetRewardIdx is the state that ties the steps together: it blocks a second tap,
 * chooses the decoys and the hero's mood, and decides how OnCloseThis leaves.
 */
#include "home/recruit/marry_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "framework/assets/assets_manager.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/common_utils.h"
#include "framework/windows/ui_manager.h"
#include "home/recruit/marry_sedan.h"
#include "home/recruit/recruit_links.h"
#include "platform_bridge/analytics/track_util.h"
#include "ui_toolkit/buttons/only_one_click_button.h"

namespace game {
namespace {

constexpr float kZoomFrom = 0.6f;
constexpr float kZoomSeconds = 0.5f;
constexpr float kHeroScale = 90;

// Sorts the configured companions by whether the player owns them. One who is not owned and has no
// positive pro, or opens above the player's level, goes into neither list.
marry::DecoyPool PoolOf(const PlayerData& player) {
  marry::DecoyPool pool;
  const std::vector<int> owned = player.GetWifeIdArr();
  for (const auto& [id, wife] : *ConfigMgr::Instance().confWifeInfo.Value) {
    const bool met = std::ranges::find(owned, id) != owned.end();
    if (met) {
      pool.met.push_back(id);
    } else if (wife.pro > 0 && wife.openlevel <= player.level) {
      pool.unmet.push_back(id);
    }
  }
  return pool;
}

}  // namespace

REGISTER_COMPONENT(MarryLayer);

Task<> MarryLayer::Show() { co_await UIManager::ShowUI(UIPATH); }

Task<> MarryLayer::OnShowAsync(std::any /*args*/) {
  for (int index = 1; index <= 3; ++index) {
    MarrySedan& sedan = SedanAt(index);
    sedan.UpdateInfo(*this);
    // The index is captured by value, because the loop variable is gone by the time of a tap.
    sedan.TapBtn->onClick.Add(this, [this, index] { OnClickGetMarry(index); });
  }
  // Not awaited, so the window opens without waiting for the hero's layout to load.
  UpdateRoleAnim();
  GetResultObj->SetActive(false);
  // Copied before the window shrinks to kZoomFrom. The copy keeps its world size, so one made at
  // 0.6 would end about 1.67 times too large when the window reaches 1.
  CopyHomeScenery();
  node().SetScale(kZoomFrom);
  co_await ScaleTo(node(), 1, kZoomSeconds).SetEase(Ease::OutBack);
}

// The sedans stand in the player's own yard.
void MarryLayer::CopyHomeScenery() {
  const auto& scenery = RecruitLinks::Instance().homeScenery;
  const Ref<Node> source = scenery ? scenery() : Ref<Node>();
  // Without a source the yard stays visible as the backdrop.
  if (!source) return;
  yard->SetActive(false);
  Instantiate(*source, node(), Keep::World).SetAsFirstSibling();
}

Task<> MarryLayer::UpdateRoleAnim() {
  const std::string path =
      fmt::format("Assets/Res/UI/Home/Heroes/hero_{}.ui", PlayerData::Instance().roleLvl);
  const LayoutPtr layout = co_await AssetsManager::LoadAsync<Layout>(path);
  // HeroAnim then stays empty, which PlayHeroAnim allows for.
  if (!layout) {
    LogWarning("no hero figure at {}", path);
    co_return;
  }
  Node& hero = layout->Instantiate(*HeroPos);
  hero.SetLocalPosition({0, 0});
  hero.scale = {kHeroScale, kHeroScale};
  HeroAnim = Ref(hero.Get<Animator>());
  if (HeroAnim) HeroAnim->Play("expect");
}

void MarryLayer::OnClickGetMarry(int index) {
  // GetNewWife replaces kNotDrawn at the first tap, so later taps end here.
  if (GetRewardIdx != marry::kNotDrawn) return;
  clickIndex = index;
  GetNewWife();
  // A draw of 0 has already begun closing the window, and there is nothing to reveal.
  if (!closing_) ShowRewards();
}

void MarryLayer::GetNewWife() {
  PlayerData& player = PlayerData::Instance();
  GetRewardIdx = player.GetSafeNextWife();
  WifeInUserDaraArrIndex = player.MarryWife();
  LogInfo("你抽到的是：{}", GetRewardIdx);
  if (GetRewardIdx == 0) {
    OnCloseThis();
    return;
  }
  TrackUtil::Track("marry", {{"wifeId", GetRewardIdx}, {"marryCnt", player.GetSinceWifeCnt()}});
}

std::vector<int> MarryLayer::GetOtherRewards() const {
  return marry::Decoys(GetRewardIdx, PoolOf(PlayerData::Instance()), Engine::Instance().random());
}

MarrySedan& MarryLayer::SedanAt(int index) const {
  // Any index other than 1 or 2 gives the third sedan.
  return *(index == 1 ? Sedan1 : index == 2 ? Sedan2 : Sedan3);
}

void MarryLayer::PlayHeroAnim() {
  // Energy and hints are negative values, so they play the failure sound and the sad animation.
  const bool won = GetRewardIdx >= 0;
  SoundEffectManager::instance().PlaySoundEffect(won ? "getman" : "getmanFailure", 1);
  if (HeroAnim) HeroAnim->Play(won ? "happy" : "sad", Animator::kForever);
}

Task<> MarryLayer::OnCloseThis() {
  if (closing_) co_return;
  // Set before the first wait, so that a second call during the return home does nothing.
  closing_ = true;
  const RecruitLinks& links = RecruitLinks::Instance();
  if (marry::KindOf(GetRewardIdx) == marry::PrizeKind::Energy) {
    // Home comes up first so that the energy has a bar to fly to; -102 sends 2. The flight starts
    // from GetResultObj, so the window is destroyed only afterwards.
    if (links.showHome) co_await links.showHome(std::nullopt);
    const Ref<Node> bar = links.energyBar ? links.energyBar() : Ref<Node>();
    if (bar)
      co_await CommonUtils::FlyReward(ItemType::Energy, marry::Amount(GetRewardIdx), GetResultObj, bar);
  } else if (links.showHome) {
    co_await links.showHome(WifeInUserDaraArrIndex >= 0 ? std::optional(WifeInUserDaraArrIndex)
                                                        : std::nullopt);
  }
  node().Destroy();
}

// However the window goes, the home screen may rank up again.
void MarryLayer::OnDestroy() {
  if (const auto& clear = RecruitLinks::Instance().clearBusy) clear();
}

// Title and HeroAnim are not listed here, since ShowTitle and UpdateRoleAnim fill them in.
void MarryLayer::Describe(Fields& fields) {
  fields.Part("Sedan1", Sedan1);
  fields.Part("Sedan2", Sedan2);
  fields.Part("Sedan3", Sedan3);
  fields.Part("GetResultObj", GetResultObj);
  fields.Part("HeroPos", HeroPos);
  fields.Part("yard", yard);
  fields.Part("GetWife", GetWife);
  fields.Part("GetEnergy", GetEnergy);
  fields.Part("GetTip", GetTip);
  fields.Part("OutBtn", OutBtn);
  fields.Part("LightAnim", LightAnim);
  fields.Action("OnCloseThis", this, &MarryLayer::OnCloseThis);
}

}  // namespace game
