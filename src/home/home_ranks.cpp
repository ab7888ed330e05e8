/*
 * Finds out from the player data which single rank-up is due, shows the button for it and carries
 * out the tap on that button. UpdateBtnState asks for the due step and SetState turns it into
 * visible buttons; the role and house taps end in UpdateBtnState, so the following step appears.
 * The role, house and recruit taps share `netting`, and a tap that finds it set returns at once.
 */
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/game_util.h"
#include "home/fortune_god/fortune_god_avatar.h"
#include "home/home.h"
#include "home/home_links.h"
#include "home/wives/home_wife_scroll.h"

// The one rank-up that is due, and the four up buttons that make it.
namespace game {
namespace {

constexpr float kRoleChange = 0.4f;
constexpr float kHouseChange = 0.7f;
constexpr double kAfterRankUp = 1.0;
constexpr float kAfterMarry = 2;

void PlaySound(const char* name) { SoundEffectManager::instance().PlaySoundEffect(name); }

Task<> OpenRedBag() {
  if (const auto& open = HomeLinks::Instance().checkOpenRedbag) co_await open();
}

}  // namespace

void Home::UpdateBtnState() {
  const PlayerData::NextLevelUpState next = PlayerData::Instance().findNextLevelUpState();
  LogInfo("upgradeable type={}", static_cast<int>(next));
  // The cast holds only while HomeState and NextLevelUpState give the same number to the same
  // step.
  SetState(static_cast<HomeState>(next));
  ThisHomeWifeScroll->SetLastOne(next == PlayerData::NextLevelUpState::WifeUpAble);
}

void Home::SetState(HomeState newState) {
  if (newState == state) {
    LogInfo("Re-enter the same state, state={}", static_cast<int>(newState));
    return;
  }
  LogInfo("SetState:{}", static_cast<int>(newState));
  GameUtil::SetActiveEx(*roleUpBtn, newState == HomeState::RoleUpAble);
  GameUtil::SetActiveEx(*wifeUpBtn, newState == HomeState::WifeUpAble);
  GameUtil::SetActiveEx(*houseUpBtn, newState == HomeState::HouseUpAble);
  GameUtil::SetActiveEx(*fortuneGodUpBtn, newState == HomeState::FortuneGodUpAble);
  GameUtil::SetActiveEx(*tipLabel, newState == HomeState::NothingUpAble);
  state = newState;
  // Comes after the buttons are switched, because RefreshTipLabel may hide the label again when no
  // further rank-up is configured.
  if (newState == HomeState::NothingUpAble) RefreshTipLabel();
}

Task<> Home::OnClickRoleUpBtn() {
  LogInfo("OnClickRoleUpBtn");
  if (netting) co_return;
  {
    // The block ends the hold before UpdateBtnState runs. A refused upgrade skips the effects and
    // still reaches that refresh.
    const ScopedFlag busy(netting);
    if (co_await PlayerData::Instance().UpgradeRoleLvl()) {
      PlayEffect(node(), "Assets/Res/UI/Home/roleUpEffect.figure");
      PlaySound("roleUp");
      // The hero changes 0.4 s into the 1 s wait below, under the effect and before a cash bag can
      // cover it.
      GameUtil::RunDelay(*this, kRoleChange, [this] { OnChangeRole(); });
      co_await Delay(kAfterRankUp);
      co_await OpenRedBag();
    }
  }
  UpdateBtnState();
}

void Home::OnChangeRole() {
  LogInfo("OnChangeRole");
  RefreshRoleLabel();
  UpdateRoleAnim();
  RefreshExtraBtnDisplay();
}

Task<> Home::OnClickHouseUpBtn() {
  if (netting) co_return;
  LogInfo("OnClickHouseUpBtn");
  if (!PlayerData::Instance().UpgradeHouseLvl()) {
    UpdateBtnState();
    co_return;
  }
  PlayEffect(houseImg->node(), "Assets/Res/UI/Home/houseUpEffect.figure");
  PlaySound("houseUp");
  GameUtil::RunDelay(*this, kHouseChange, [this] {
    LogInfo("OnChangeHouse");
    RefreshHouseImg();
  });
  {
    const ScopedFlag busy(netting);
    co_await Delay(kAfterRankUp);
    OpenRedBag();
  }
  UpdateBtnState();
}

// The recruit window takes over the screen; it clears `netting` and shows home again when it closes.
Task<> Home::OnClickWifeUpBtn() {
  const auto& marry = HomeLinks::Instance().showMarry;
  if (netting || !marry) co_return;
  // Held until the window has cleared it, unless it never came up.
  struct Hold {
    // Bound to `netting` itself: the assignment in the initializer below raises the flag and
    // yields the reference.
    bool& flag;
    bool opened = false;
    ~Hold() {
      if (!opened) flag = false;
    }
  } hold{netting = true};
  LogInfo("OnClickWifeUpBtn");
  co_await marry();
  hold.opened = true;
  node().SetActive(false);
  // Two seconds later the home may be gone, so the reference is tested before use.
  GameUtil::RunDelay(kAfterMarry, [home = Ref(*this)] {
    if (home) home->UpdateBtnState();
  });
}

void Home::OnClickFortuneGodUpgradeBtn() {
  fortuneGodAvatar->UpgradeAvatar();
  PlaySound("getman");
}

}  // namespace game
