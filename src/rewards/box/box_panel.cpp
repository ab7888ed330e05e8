/*
 * Shows a treasure box, lets the player open it plain or doubled by a video, and hands its items
 * over. The window's data is stored first, then titles, buttons and the member bubble are set from
 * it. Either way of opening leads through GetReward, which plays the opening clip; its end grants
 * the items, closes the box and passes them to the receive layer. The isDouble and isPlaying
 * fields carry the choice across that clip.
 */
#include "rewards/box/box_panel.h"

#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "framework/windows/ui_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "rewards/box/box_grant.h"
#include "rewards/box/box_links.h"
#include "rewards/popup/item_receive_layer.h"
#include "rewards/popup/reward_queue.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/panels/on_show_ani.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// Also compared with the name that the animator reports on completion, so Play and the check must
// use the same constant.
constexpr char kOpenClip[] = "open";
constexpr char kIdleClip[] = "idle";
constexpr char kFromType[] = "boxPanel";
// Distance of each button from the middle when two are shown.
constexpr float kButtonX = 130;

void Track(const char* action) { TrackUtil::Track("boxpanel", {{"action", action}}); }

}  // namespace

// Free, so that what the box has granted still reaches the player, and `onClose` still runs, when the box
// goes while it shrinks away.
Task<> BoxPanel::HandOver(Ref<BoxPanel> box, std::vector<ItemNode> items,
                          std::function<void()> itemReceiveAction, std::function<void()> onClose) {
  if (box) co_await Regardless(box->animation->PlayOnCloseAnimation());
  ShowReward(std::move(items), std::move(itemReceiveAction));
  // Tested again because the box may have gone while its animation was awaited.
  if (box) box->node().Destroy();
  if (onClose) onClose();
}

REGISTER_COMPONENT(BoxPanel);

Task<> BoxPanel::Show(BoxPanelData data) { co_await UIManager::ShowUI(UIPATH, std::move(data)); }

Task<> BoxPanel::OnShowAsync(std::any args) {
  auto given = WindowArgument<BoxPanelData>(args);
  // A missing argument and a box without items end alike: the window goes before any button is
  // wired.
  if (!given || given->nodes.empty()) {
    node().Destroy();
    co_return;
  }
  _data = std::move(*given);
  // Needs _data, so it comes after the move and before the clips start.
  OnInit();
  Box->Play(kIdleClip, engine::Animator::kForever);
  Light->Play(kIdleClip, engine::Animator::kForever);
  // The player may open the box while it is still popping in.
  animation->PlayOnShowAnimation();
}

void BoxPanel::OnInit() {
  AddHandlers();
  ShowTitles();
  RefreshDouble();
  RefreshVIPTip();
  // Membership can change while the box is open, for one through the bubble, and then both the
  // bubble and the factor on the video button must follow.
  Events().OnUserDataChange.Add(this, &BoxPanel::RefreshVIPTip);
}

// Exactly one main title and one vice title are left active, so a label of the other style never
// shows beside them.
void BoxPanel::ShowTitles() {
  const bool yellowBg = _data.MainTitleType == BoxPanelMainTitleType::YellowBg;
  mainTitleNoBg->SetActive(!yellowBg);
  mainTitleYellowBg->SetActive(yellowBg);
  (yellowBg ? mainTitleYellowBgLabel : mainTitleNoBgLabel)->SetText(_data.MainTitleText);
  const bool white = _data.viceTitleType == BoxPanelViceTitleType::White;
  viceTitleWhite->node().SetActive(white);
  viceTitleYellow->node().SetActive(!white);
  (white ? viceTitleWhite : viceTitleYellow)->SetText(_data.viceTitleText);
}

// Also called again after a failed video, so it must be paired with RemoveHandlers or a tap would
// run its handler twice.
void BoxPanel::AddHandlers() {
  btnNormal->onClick.Add(this, &BoxPanel::OnClickOpen);
  btnDouble->onClick.Add(this, [this] { OnClickDouble(); });
  btnBubble->onClick.Add(this, [this] { OnVIPClick(); });
}

void BoxPanel::RemoveHandlers() {
  btnNormal->onClick.RemoveAll(this);
  btnDouble->onClick.RemoveAll(this);
  btnBubble->onClick.RemoveAll(this);
}

void BoxPanel::RefreshDouble() {
  btnDouble->node().SetActive(_data.showDouble);
  // Alone, the plain button sits at 0; beside the video button it moves to -130, with the other at
  // 130.
  btnNormal->node().anchoredPosition = {_data.showDouble ? -kButtonX : 0, 0};
  btnDouble->node().anchoredPosition = {kButtonX, 0};
}

void BoxPanel::RefreshVIPTip() {
  const bool isVip = PlayerData::Instance().IsVIP();
  // A bubble that could open nothing is not offered.
  const bool canJoin = ConfigMgr::Instance().GetOnlineConf().isVIPOpen() && BoxLinks::Instance().showLifeVip;
  tipVip->SetActive(canJoin && !isVip && _data.showVIPBubble);
  labelAd->SetText(TextEx::Format_Try("翻倍x{0}", RewardQueue::DoubleFactor(isVip)));
}

void BoxPanel::OnClickOpen() {
  // Taken off at once, so that neither a second tap nor the video button can open the same box
  // again.
  RemoveHandlers();
  Track("normal");
  GetReward(false);
}

Task<> BoxPanel::OnClickDouble() {
  // Covers the whole time of the video, during which the plain button and the bubble must not
  // react either.
  RemoveHandlers();
  Track("double");
  if (co_await VideoManager::playRewardVideo(_data.videoType, true)) {
    GetReward(true);
  } else {
    // No reward was earned, so the box is still closed and the player may try again or open it
    // plain.
    AddHandlers();
  }
}

Task<> BoxPanel::OnVIPClick() {
  Track("vip");
  // The buttons keep their handlers here, since the box stays open beneath the membership window.
  if (const auto& show = BoxLinks::Instance().showLifeVip) co_await show(kFromType);
}

void BoxPanel::GetReward(bool doubled) {
  // A call during the opening clip is dropped, so it cannot change isDouble for the reward under
  // way.
  if (isPlaying) return;
  isDouble = doubled;
  isPlaying = true;
  // The clip's name is checked because the same animator also plays the idle clip, whose
  // completion must not grant anything.
  Box->onComplete.Add(this, [this](const std::string& clip) {
    if (clip == kOpenClip) OnAnimationEnd();
  });
  // If Play answers false the reward is handed out at once and does not wait for a completion.
  if (!Box->Play(kOpenClip, 1)) OnAnimationEnd();
}

void BoxPanel::OnAnimationEnd() {
  isPlaying = false;
  // Removed before granting, so that a further completion cannot grant the box twice.
  Box->onComplete.RemoveAll(this);
  // Granted before the closing animation begins, so the player's counts do not depend on the
  // window lasting that long.
  std::vector<ItemNode> items = GrantBoxItems(_data.nodes, _data.needSync, isDouble);
  // Not awaited. The items and both callbacks are moved into the coroutine, which therefore needs
  // nothing from _data once the box is destroyed.
  HandOver(this, std::move(items), std::move(_data.itemReceiveAction), std::move(_data.onClose));
}

void BoxPanel::ShowReward(std::vector<ItemNode> items, std::function<void()> itemReceiveAction) {
  std::vector<ItemReceiveData> entries;
  entries.reserve(items.size());
  for (ItemNode& item : items) entries.push_back({.node = std::move(item)});
  // itemReceiveAction goes to the receive layer, unlike onClose, which HandOver calls itself.
  ItemReceiveLayer::Show(std::move(entries), {0, 0}, std::move(itemReceiveAction));
}

void BoxPanel::OnDestroy() { Events().OnUserDataChange.RemoveAll(this); }

void BoxPanel::Describe(Fields& fields) {
  fields.Part("mainTitleNoBg", mainTitleNoBg);
  fields.Part("mainTitleNoBgLabel", mainTitleNoBgLabel);
  fields.Part("mainTitleYellowBg", mainTitleYellowBg);
  fields.Part("mainTitleYellowBgLabel", mainTitleYellowBgLabel);
  fields.Part("viceTitleWhite", viceTitleWhite);
  fields.Part("viceTitleYellow", viceTitleYellow);
  fields.Part("labelAd", labelAd);
  fields.Part("Box", Box);
  fields.Part("Light", Light);
  fields.Part("tipVip", tipVip);
  fields.Part("btnNormal", btnNormal);
  fields.Part("btnDouble", btnDouble);
  fields.Part("btnBubble", btnBubble);
  fields.Sibling("animation", animation);
}

}  // namespace game
