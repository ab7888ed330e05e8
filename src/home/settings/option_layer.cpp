/*
 * Drives the settings panel, which slides in over a dimmed background and slides out again before
 * it is destroyed. InitMark and PlayerData supply what it shows, and the refresh methods copy
 * their state to the labels and rows, both on opening and when a login or real-name event arrives.
 * HideAction is the way out, for the layout as well as for a finished WeChat login, and it relies
 * on the hideX that ShowAction stored.
 */
#include "home/settings/option_layer.h"

#include <fmt/format.h>

#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/common_utils.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "home/settings/settings_links.h"
#include "net/login/app_login_manager.h"
#include "platform_bridge/analytics/track_util.h"
#include "platform_bridge/app_manager.h"
#include "platform_bridge/native_interface.h"
#include "rewards/collection/word_menu_pannel.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/buttons/switch_button.h"
#include "ui_toolkit/images/remote_image_ui.h"
#include "ui_toolkit/text/text_ex.h"
#include "ui_toolkit/text/text_ext.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kRowShift = 300;
constexpr float kRowX = 125;
constexpr float kRowSeconds = 0.5f;
constexpr float kRowStagger = 0.05f;
constexpr float kDim = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr Vec2 kAvatarAuthorised = {168, 193};
constexpr Vec2 kAvatarWithLogin = {168, 290};
constexpr char kOffline[] = "无法连接，请检查网络";

// Tells the player as well as the caller: when this returns false the toast is already up, and the
// click handlers simply stop.
bool Online() {
  if (InitMark::Instance().hasNetwork) return true;
  CommonUtils::ShowToast(kOffline, 3000);
  return false;
}

}  // namespace

REGISTER_COMPONENT(OptionLayer);

Task<> OptionLayer::Show() { co_await UIManager::ShowUI(kLayout); }

Task<> OptionLayer::OnShowAsync(std::any) {
  // ShowAction starts its animations without waiting for them, so the panel slides while the
  // background fades in.
  co_await ShowAction();
  cg->alpha = 0;
  co_await FadeTo(*cg, kDim, kFadeSeconds);
  // The card row does not depend on this event for its first state, which ShowAction has already
  // set.
  Events().OnRealNameChanged.Add(this, &OptionLayer::OnRealNameChanged);
}

Task<> OptionLayer::ShowAction() {
  // The panel's place in the layout is its hidden place. It is stored before the slide changes it,
  // because HideAction moves back to it.
  hideX = layer->anchoredPosition.x;
  OnRealNameChanged();
  MoveXTo(*layer, hideX + kSlide, kSlideSeconds);
  const bool wechat = InitMark::Instance().wechatisOK();
  GameUtil::SetActiveEx(*groupAvatar, wechat);
  GameUtil::SetActiveEx(*wechatLine, wechat);
  if (wechat) RefreshWechat();
  // The rows start 300 to the left of their layout place and end at x 125, one after another. Row
  // 2 starts after 0.1 seconds and arrives at 0.6.
  for (size_t i = 0; i < moveList.size(); ++i) {
    Node& row = *moveList[i];
    const float x = row.localPosition().x;
    row.SetLocalPosition({x - kRowShift, row.localPosition().y});
    MoveLocalTo(row, 0, kRowX, kRowSeconds)
        .SetEase(Ease::OutSine)
        .SetDelay(kRowStagger * static_cast<float>(i));
  }
  co_return;
}

// The first frame: the switch shows the music's state and, by its change event, sets the sound's to match.
void OptionLayer::OnStart() {
  Events().RegisterEvent("wx_login", this, &OptionLayer::OnWxLogin);
  btnSound->SetIsOn(SoundEffectManager::instance().isMusicOn());
  RefreshUserInfo();
  labelId->SetText(fmt::format("id: {}", PlayerData::Instance().GetFakeUid()));
  labelVer->SetText(InitMark::Instance().assetVersion());
  // The debug button appears only when its link is filled in.
  GameUtil::SetActiveEx(*btnDebug, static_cast<bool>(SettingsLinks::Instance().showDebug));
}

void OptionLayer::OnEnable() {
  btnRefreshWx->onClick.Add(this, &OptionLayer::OnBtnRefreshWxClick);
  // OnStart counts on this handler being in place when it sets the switch, since the change event
  // is what brings the sound into line.
  btnSound->onSwitchChange.Add(this, &OptionLayer::OnSoundSwitchChange);
}

// Undoes OnEnable, so that hiding and showing the panel again does not leave the handlers added
// twice.
void OptionLayer::OnDisable() {
  btnRefreshWx->onClick.RemoveAll(this);
  btnSound->onSwitchChange.RemoveAll(this);
}

// The event hub is shared and outlives the panel, so both subscriptions must go with it.
void OptionLayer::OnDestroy() {
  Events().UnregisterEvent("wx_login", this, &OptionLayer::OnWxLogin);
  Events().OnRealNameChanged.RemoveAll(this);
}

void OptionLayer::RefreshUserInfo() {
  const PlayerData& player = PlayerData::Instance();
  const std::string name = player.name.value_or("");
  // A missing name and an empty one both show the default name.
  TextExt::SetTextWithEllipsis(*labelName, name.empty() ? "云墨童" : name);
  avatar->SetUrl(player.headImg.value_or(""));
  RefreshWechat();
}

void OptionLayer::RefreshWechat() {
  const bool auth = InitMark::Instance().wechatIsAuth();
  GameUtil::SetActiveEx(*btnRefreshWx, !auth);
  // The button is hidden once the player has authorised, and the group is then 97 units shorter.
  groupAvatar->SetSize(auth ? kAvatarAuthorised : kAvatarWithLogin);
  labelWx->SetText(auth ? "更新信息" : "微信登录");
}

// Called directly by ShowAction and later as an event handler. The row and its line are shown only
// in the native app.
void OptionLayer::OnRealNameChanged() {
  const InitMark& mark = InitMark::Instance();
  CardTxt->SetText(mark.isRealName ? "已实名" : "实名认证");
  GameUtil::SetActiveEx(*CardItem, mark.isNativeApp);
  GameUtil::SetActiveEx(*CardLine, mark.isNativeApp);
}

void OptionLayer::OnWxLogin() {
  // The node lives until the fade ends, so the refresh after this call still has its labels to
  // write to.
  HideAction();
  RefreshUserInfo();
}

void OptionLayer::HideAction() {
  // The exchange returns the old value, so the first call goes on and later ones stop. Otherwise a
  // second tap would start another fade and another Destroy.
  if (std::exchange(hiding_, true)) return;
  // The fade takes 0.5 seconds and the slide 0.25, so the panel is back at hideX before the node
  // is destroyed.
  FadeTo(*cg, 0, kFadeSeconds).OnComplete(this, [this] { node().Destroy(); });
  MoveXTo(*layer, hideX, kSlideSeconds);
}

// One switch sets both sound and music, although OnStart reads only the music's state.
void OptionLayer::OnSoundSwitchChange(bool on) {
  SoundEffectManager::instance().SoundToggle(on);
  SoundEffectManager::instance().MusicToggle(on);
}

void OptionLayer::OnClickWechat() {
  // The result is not awaited here; the panel reacts to the "wx_login" event.
  if (Online()) AppLoginManager::WechatLogin();
}

void OptionLayer::OnClickCard() { NativeInterface::showRealNameView(); }

void OptionLayer::OnClickAssistant() {
  // Checked before tracking, so a tap without a network is not counted as a click.
  if (!Online()) return;
  TrackUtil::Track("click", {{"item", "cs_help_btn"}});
  AppManager::LaunchMiniProgram();
}

void OptionLayer::OnClickCommunity() {
  if (!Online()) return;
  TrackUtil::Track("click", {{"item", "community"}});
  AppManager::LaunchCommunity();
}

Task<> OptionLayer::OnClickWords() { co_await WordMenuPannel::Show(); }

Task<> OptionLayer::OnDebugClick() {
  // The link is looked up again at the click, and an empty one does nothing.
  if (const auto& debug = SettingsLinks::Instance().showDebug) co_await debug();
}

void OptionLayer::OnPrivateClick() {
  if (const auto& open = SettingsLinks::Instance().openPrivacyPolicy) open();
}

// The buttons wired in OnEnable are listed as parts, while the other handlers are offered as
// actions by name. hideX and hiding_ are running state and stay out.
void OptionLayer::Describe(Fields& fields) {
  fields.Value("moveList", moveList);
  fields.Part("labelWx", labelWx);
  fields.Part("wechatLine", wechatLine);
  fields.Part("CardLine", CardLine);
  fields.Part("CardItem", CardItem);
  fields.Part("CardTxt", CardTxt);
  fields.Part("labelName", labelName);
  fields.Part("labelId", labelId);
  fields.Part("labelVer", labelVer);
  fields.Part("groupAvatar", groupAvatar);
  fields.Part("avatar", avatar);
  fields.Part("btnRefreshWx", btnRefreshWx);
  fields.Part("btnSound", btnSound);
  fields.Part("btnDebug", btnDebug);
  fields.Part("layer", layer);
  fields.Part("cg", cg);
  fields.Action("HideAction", this, &OptionLayer::HideAction);
  fields.Action("OnClickWechat", this, &OptionLayer::OnClickWechat);
  fields.Action("OnClickCard", this, &OptionLayer::OnClickCard);
  fields.Action("OnClickAssistant", this, &OptionLayer::OnClickAssistant);
  fields.Action("OnClickCommunity", this, &OptionLayer::OnClickCommunity);
  fields.Action("OnClickWords", this, &OptionLayer::OnClickWords);
  fields.Action("OnDebugClick", this, &OptionLayer::OnDebugClick);
  fields.Action("OnPrivateClick", this, &OptionLayer::OnPrivateClick);
}

}  // namespace game
