/*
 * Runs one cash bag window from the call that shows it to the moment the rest of the game may go
 * on. Show raises a shared flag and passes the bag to the window, which listens for the opening
 * signal before it starts any opening. A tap or auto-open goes through OpenRedbag to the manager,
 * and the signal that comes back drives RefreshView, which counts the balance up. Closing goes
 * through Hide, which either ends there or passes the still raised flag on to the balance panel.
 * The flag must be lowered exactly when nobody holds the episode any more, and ownsShowing_ keeps
 * track of that.
 */
#include "cash_bag/bags/red_bag_open_panel.h"

#include <algorithm>

#include "cash_bag/bags/red_bag_manager.h"
#include "cash_bag/bags/redbag_icon.h"
#include "cash_bag/balance/red_bag_info_panel.h"
#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "engine/task/wait.h"
#include "framework/assets/assets_manager.h"
#include "framework/dialogs/common_confirm.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/effects/loop_effects.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/screen/logic_screen.h"
#include "ui_toolkit/text/text_ex.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

// Seconds between count-up steps of one fen each, so a gain of 30 fen takes about one second.
constexpr double kCountStep = 0.033;
constexpr Vec2 kBalanceAlone{0, 100};
constexpr Vec2 kBalanceWithGift{0, 160};
constexpr char kVideoReason[] = "openRed";
constexpr char kFinishClip[] = "finish";
constexpr float kTalkX = 56;
constexpr float kTalkY = 400;
constexpr float kFigureScale = 120;

// Kept outside the window because Show raises isShowing before a window exists, and it must
// outlast the window while the balance panel takes over.
struct Flags {
  bool isShowing = false;
  bool autoOpen = false;
};

Flags& flags() { return Singleton<Flags>(); }

// A spent bag is recognised by its empty earnID. A window without a bag counts as opened too, so
// it shows the balance side at once.
bool Opened(const std::shared_ptr<RedBagInfo>& bag) { return !bag || bag->earnID.empty(); }

std::string BalanceText(TextEx& label, int cash) { return "余额: " + RedBagManager::AddCash(label, cash); }

// Whose rise the bag celebrates; empty for bags that come without one.
std::string TalkWords(const std::string& earnType) {
  const PlayerData& player = PlayerData::Instance();
  const ConfigMgr& config = ConfigMgr::Instance();
  // Ranks count from 1, so rank 3 reads names[2]. Rank 0 or one past the list gives an empty
  // string instead of reading out of bounds.
  const auto rankName = [](const std::vector<std::string>& names, int rank) {
    return rank >= 1 && static_cast<size_t>(rank) <= names.size() ? names[rank - 1] : std::string();
  };
  if (earnType == RedBagManager::kRoleUp) return "晋升为" + rankName(config.GetRoleNames(), player.roleLvl);
  if (earnType == RedBagManager::kHouseUp) return "获得" + rankName(config.GetHouseNames(), player.houseLvl);
  if (earnType == RedBagManager::kCallHero) return "获得门客";
  return {};
}

// The player's fortune god beside the bubble; none before the first rank, where the bubble stands alone.
Ref<Node> FortuneGodFigure(Node& parent) {
  const ConfFortuneGod* rank =
      ConfigMgr::Instance().GetFortuneGodConf(PlayerData::Instance().fortuneGodLevel);
  if (!rank) return nullptr;
  const LayoutPtr layout = AssetsManager::Load<Layout>("Assets/Res/UI/Home/FortuneGods/" + rank->res + ".ui");
  if (!layout) return nullptr;
  Node& figure = layout->Instantiate(parent);
  figure.scale = {kFigureScale, kFigureScale};
  if (auto* animator = figure.Get<Animator>(); animator && animator->HasClip("idle")) animator->Play("idle");
  return Ref(figure);
}

// Zero stands for an unknown account as well as an empty one; balanceKnown_ tells the two apart
// where it matters.
int Balance() {
  const auto& info = RedBagManager::RedInfo();
  return info ? info->cash : 0;
}

}  // namespace

REGISTER_COMPONENT(RedBagOpenPanel);

bool& RedBagOpenPanel::isShowing() { return flags().isShowing; }
bool& RedBagOpenPanel::autoOpen() { return flags().autoOpen; }

Task<> RedBagOpenPanel::Show(std::optional<RedBagInfo> bagInfo) {
  // Raised before the first wait, so that code checking the flag right after the call already sees
  // the episode.
  isShowing() = true;
  std::any args;
  // Without a bag the argument stays empty, the cast in OnShowAsync yields null, and the window
  // shows only the balance.
  if (bagInfo) args = std::move(*bagInfo);
  bool shown = false;
  try {
    shown = (co_await UIManager::ShowUI(UIPATH, std::move(args))) != nullptr;
  } catch (const std::exception& error) {
    LogError("the cash bag window cannot open: {}", error.what());
  }
  // Nothing would ever clear the flag, and the level's end would wait for good.
  if (!shown) isShowing() = false;
}

Task<> RedBagOpenPanel::OnShowAsync(std::any args) {
  if (const auto* bag = std::any_cast<RedBagInfo>(&args)) bagInfo = std::make_shared<RedBagInfo>(*bag);
  // From here on OnDestroy lowers the flag, whatever removes the window.
  ownsShowing_ = true;
  openAni->node().SetActive(false);
  talkGroup->SetActive(false);
  // Must come before the auto-open below, or the signal of that opening would find no listener.
  RedBagManager::OnRedOpen().Add(this, [this](const RedOpenInfo& info) { RefreshView(info); });
  RefreshView(std::nullopt);
  // The count-up starts from the balance as it stood before the bag, so it has to be taken before
  // any opening.
  oldCash = Balance();
  balanceKnown_ = RedBagManager::RedInfo().has_value();
  // Auto-open skips the entrance animation and the talk bubble; RefreshView plays the entrance
  // when the result arrives. If the video is not watched, the window closes without having shown
  // the bag.
  if (autoOpen()) {
    openGroup->SetActive(false);
    if (!co_await OpenRedbag()) {
      EndEpisode();
      Hide();
    }
    co_return;
  }
  co_await animation->PlayOnShowAnimation();
  co_await ShowDescTalk();
}

// Called with nothing to lay out the window at the start, and with the result once the opening
// signal fires. By then the bag is marked spent, so Opened picks the opened group.
Task<> RedBagOpenPanel::RefreshView(std::optional<RedOpenInfo> openInfo) {
  cashGetLabel->node().SetActive(false);
  const bool opened = Opened(bagInfo);
  openGroup->SetActive(!opened);
  openedGroup->SetActive(opened);
  if (openInfo) {
    // Without an account at the start the count would run up from nothing to the whole balance.
    if (!balanceKnown_) oldCash = std::max(0, openInfo->total - openInfo->money);
    cashLabel->node().anchoredPosition = kBalanceWithGift;
    cashLabel->SetText(BalanceText(*cashLabel, oldCash));
    co_await animation->PlayOnShowAnimation();
    cashGetLabel->node().SetActive(true);
    cashGetLabel->SetText(RedBagManager::AddCash(*cashGetLabel, openInfo->money));
    openAni->node().SetActive(true);
    openAni->Play(kFinishClip, 1);
    // Shrunk to nothing first, so that the gain pops up from zero.
    cashGetLabel->node().scale = {0, 0};
    SoundEffectManager::instance().PlaySoundEffect("getmoney", 1, false);
    co_await ScaleTo(cashGetLabel->node(), 1, 0.3f).SetEase(Ease::OutBack);
    // The target is read again at each step, so an account update during the count is followed.
    // Going from 1200 to 1230 takes 30 steps; ending the episode stops it early, and DrawBalance
    // then writes the exact balance.
    while (oldCash < Balance() && isShowing()) {
      ++oldCash;
      cashLabel->SetText(BalanceText(*cashLabel, oldCash));
      co_await Delay(kCountStep);
    }
  } else {
    cashLabel->node().anchoredPosition = kBalanceAlone;
  }
  DrawBalance();
}

void RedBagOpenPanel::DrawBalance() {
  const int balance = Balance();
  // Before the account is known there is no smallest withdrawal to speak of.
  const RedGradeInfo* nearest = RedBagManager::NearestGradeInfo();
  cashDescLabel->node().SetActive(nearest != nullptr);
  if (nearest) cashDescLabel->SetText("满" + RedBagManager::Yuan(nearest->cash) + "元可提现");
  cashLabel->SetText(BalanceText(*cashLabel, balance));
  // The button breathes from the exact amount on: with a smallest option of 30 fen, a balance of
  // 30 starts it and 29 stops it. The option need not be enabled.
  if (nearest && balance >= nearest->cash) {
    cashBreath->Play();
  } else {
    cashBreath->Stop();
  }
}

Task<> RedBagOpenPanel::ShowDescTalk() {
  talkGroup->SetActive(false);
  if (!bagInfo) co_return;
  const std::string words = TalkWords(bagInfo->earnType);
  if (words.empty()) co_return;
  talkGroup->SetActive(true);
  // Removes the figure of an earlier call, so that repeated talks do not stack figures.
  GameUtil::DestroySceneObject(curAniObj);
  curAniObj = FortuneGodFigure(*talkRole);
  talkText->SetText("恭喜" + words + ",送您一个现金红包!");
  // Starts half a screen width to the left, for example at x = -360 on a width of 720, and slides
  // in to kTalkX.
  talkGroup->anchoredPosition = {-0.5f * static_cast<float>(LogicScreen::width()), kTalkY};
  MoveXTo(*talkGroup, kTalkX, 0.2f).SetEase(Ease::OutBack);
}

Task<bool> RedBagOpenPanel::OpenRedbag() {
  // One opening at a time. OnCashClick raises the same flag for good, so no opening can start once
  // the player is leaving for the balance.
  if (netting) co_return false;
  const ScopedFlag busy(netting);
  // Only openType 1 asks for a video; other bags, and a missing bag, go straight to the manager.
  if (bagInfo && bagInfo->openType == 1 && !co_await VideoManager::playRewardVideo(kVideoReason, true)) {
    co_return false;
  }
  co_await RedBagManager::OpenRedbag(bagInfo);
  co_return true;
}

void RedBagOpenPanel::OnOpenClick() { OpenRedbag(); }

Task<> RedBagOpenPanel::OnCloseClick() {
  // A level bag closes without the question, since the icon on the level screen can show it again
  // while it is stored.
  const bool dropsNothing = Opened(bagInfo) || bagInfo->earnType == RedBagManager::kLevel;
  if (!dropsNothing) {
    const CommonConfirmState answer = co_await CommonConfirm::ShowConfirmAsync(
        {.tip = kGiveUpText, .textSize = 30, .textAnchor = TextAnchor::MiddleCenter});
    if (answer != CommonConfirmState::confirm) co_return;
  }
  EndEpisode();
  Hide();
}

Task<> RedBagOpenPanel::OnCashClick() {
  if (netting) co_return;
  // Stays raised on purpose: Hide reads it as the sign to go on to the balance panel, and the
  // episode is kept open for that panel.
  netting = true;
  co_await Hide();
}

void RedBagOpenPanel::EndEpisode() {
  // Given up together with the flag: the next bag may raise it during this window's close
  // animation, and OnDestroy must not lower it then.
  ownsShowing_ = false;
  isShowing() = false;
}

Task<> RedBagOpenPanel::Hide() {
  autoOpen() = false;
  // A result arriving during the close animation must not start RefreshView on a window that is
  // going.
  RedBagManager::OnRedOpen().RemoveAll(this);
  if (talkGroup->activeSelf()) {
    co_await MoveXTo(*talkGroup, -0.5f * static_cast<float>(LogicScreen::width()), 0.2f)
        .SetEase(Ease::InBack);
  }
  // The window shrinks into the icon for a plain balance view or a bag that is still stored. A bag
  // no longer stored, or an icon that is missing or hidden, gives the close animation no target.
  const bool intoIcon = !bagInfo || RedBagManager::GetBagInfo(bagInfo->earnType).has_value();
  const Ref<RedbagIcon> icon = RedbagIcon::current();
  const Ref<Node> target =
      intoIcon && icon && icon->node().activeInHierarchy() ? Ref<Node>(icon->node()) : nullptr;
  co_await animation->PlayOnCloseAnimation(target);
  // Copied to a local because it is still needed after the window's node is destroyed.
  const bool toBalance = netting;
  // Handed over only here: a window taken away during its close animation still ends the episode.
  if (toBalance) ownsShowing_ = false;
  node().Destroy();
  // Outlives the window, which is going.
  if (toBalance) RedBagInfoPanel::Show();
}

void RedBagOpenPanel::OnDestroy() {
  RedBagManager::OnRedOpen().RemoveAll(this);
  // A window taken away by anything else than its buttons still lets the game go on.
  if (ownsShowing_) isShowing() = false;
}

void RedBagOpenPanel::Describe(Fields& fields) {
  fields.Part("openGroup", openGroup);
  fields.Part("openedGroup", openedGroup);
  fields.Part("talkGroup", talkGroup);
  fields.Part("talkText", talkText);
  fields.Part("talkRole", talkRole);
  fields.Part("cashLabel", cashLabel);
  fields.Part("cashDescLabel", cashDescLabel);
  fields.Part("cashGetLabel", cashGetLabel);
  fields.Part("cashBtn", cashBtn);
  fields.Part("cashBreath", cashBreath);
  fields.Part("openAni", openAni);
  fields.Sibling("animation", animation);
  fields.Action("OnOpenClick", this, &RedBagOpenPanel::OnOpenClick);
  // The close and cash handlers return tasks; the lambdas drop them, so the click itself waits for
  // nothing.
  fields.Action("OnCloseClick", this, [](RedBagOpenPanel* panel) { panel->OnCloseClick(); });
  fields.Action("OnCashClick", this, [](RedBagOpenPanel* panel) { panel->OnCashClick(); });
}

}  // namespace game
