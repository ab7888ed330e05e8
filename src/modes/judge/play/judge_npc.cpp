/*
 * Runs one claimant's place, from loading her figure to throwing her out. UpdateInfo loads a wife
 * onto Stand, ShowQuestion opens her bubble and allows taps, and a tap goes back to the panel
 * through NPCAnswer. HideAnswer ends the taps, and PlayBeDivorce moves the figure from NPC to
 * leaving_, which frees the place for the next wife while the former one is still flying off.
 */
#include "modes/judge/play/judge_npc.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/scene/fields.h"
#include "framework/assets/assets_manager.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/util/game_util.h"
#include "modes/judge/play/judge_open_state.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

// The wives' layouts are drawn at full size; a claimant stands a little smaller.
constexpr float kWifeScale = 0.78f;
constexpr float kSlideFrom = 200;
constexpr float kSlideSeconds = 0.3f;
constexpr float kBubbleSeconds = 0.5f;
constexpr float kKickDelay = 0.25f;
constexpr float kKickSeconds = 0.6f;
constexpr float kKickAway = 300;
constexpr float kKickSpin = 1360;

}  // namespace

REGISTER_COMPONENT(JudgeNPC);

void JudgeNPC::UpdateInfo(int wifeID, bool isShowTween) {
  WifeID_ = wifeID;
  LoadWife(wifeID, isShowTween);
}

Task<> JudgeNPC::LoadWife(int wifeID, bool isShowTween) {
  // Only the newest load may place a figure. If a second call raises loading_ from 1 to 2 while
  // the first is waiting, the first finds 1 != 2 on return and drops its layout.
  const int ticket = ++loading_;
  ClearNPC();
  const auto path = fmt::format("Assets/Res/UI/Wifes/wife_{}.ui", wifeID);
  const LayoutPtr layout = co_await AssetsManager::LoadAsync<Layout>(path);
  if (ticket != loading_) co_return;
  if (!layout) {
    LogWarning("no figure for the claimant {}", wifeID);
    co_return;
  }
  Node& wife = layout->Instantiate(*Stand);
  wife.SetLocalPosition({0, 0});
  const float s = wife.scale.x * kWifeScale;
  // Each faces the bench between them.
  wife.scale = {IsLeft_ ? -s : s, s};
  wife.SetAsFirstSibling();
  NPC = Ref(wife.GetInChildren<Animator>(Among::All));
  // NPC is the only handle on the standing figure, so one without an animator could never be found
  // and cleared again; she is removed at once.
  if (!NPC) {
    wife.Destroy();
    co_return;
  }
  if (isShowTween) {
    const float x = wife.anchoredPosition.x;
    wife.anchoredPosition.x = x + (IsLeft_ ? -kSlideFrom : kSlideFrom);
    MoveXTo(wife, x, kSlideSeconds);
  }
  PlayIdle();
  // A wife slow to load must not close the bubble of a question already put to her.
  if (!canClick_) HideAnswer(false);
}

void JudgeNPC::ShowQuestion(JudgeOpenState& panel, const std::string& word) {
  Father = Ref(panel);
  Word_ = word;
  ShowText->SetText(word);
  // A closing tween may still be running from the last answer and would shrink the bubble again.
  KillTweens(*WordTrans);
  ScaleTo(*WordTrans, 1, kBubbleSeconds).SetEase(Ease::OutBack);
  canClick_ = true;
  LogInfo("门客:{}的字是{}", WifeID_, word);
}

void JudgeNPC::HideAnswer(bool isShowTween) {
  KillTweens(*WordTrans);
  if (isShowTween) {
    ScaleTo(*WordTrans, 0, kBubbleSeconds).SetEase(Ease::InBack);
  } else {
    WordTrans->SetScale(0);
  }
  // Cleared at once, even while the bubble takes its half second to close, so one question takes
  // one tap here.
  canClick_ = false;
}

void JudgeNPC::PlayIdle() {
  if (NPC) NPC->Play("idle", Animator::kForever);
}

void JudgeNPC::UpdateFace(bool happy) {
  if (NPC) NPC->Play(happy ? "happy" : "sad", Animator::kForever);
}

void JudgeNPC::PlayBeDivorce() {
  Divorce->node().SetActive(true);
  Divorce->Play("divorce", 1);
  Node* wife = StandingWife();
  if (!wife) return;
  // Let go before the flight, so that HasNPC reports a free place and a new wife's ClearNPC does
  // not destroy the one flying off.
  NPC = {};
  leaving_ = Ref(*wife);
  KickOut(leaving_);
}

Routine JudgeNPC::KickOut(Ref<Node> leaving) {
  co_await Delay(kKickDelay);
  // Hiding the panel during the wait has taken her off already.
  if (!leaving) co_return;
  SoundEffectManager::instance().PlaySoundEffect("kick", 1);
  // The left wife flies 300 to the left and turns by +1360, the right one 300 to the right and by
  // -1360.
  const float way = IsLeft_ ? -1 : 1;
  const Vec2 at = leaving->worldPosition();
  MoveWorldTo(*leaving, 0, at.x + way * kKickAway, kKickSeconds);
  RotateTo(*leaving, leaving->rotation - way * kKickSpin, kKickSeconds);
  co_await ScaleTo(*leaving, 0, kKickSeconds);
  if (Divorce) Divorce->node().SetActive(false);
  if (leaving) leaving->Destroy();
}

void JudgeNPC::ClearNPC() {
  if (Node* wife = StandingWife()) wife->Destroy();
  NPC = {};
}

// The root of her layout, which stands on the place.
Node* JudgeNPC::StandingWife() const {
  if (!NPC) return nullptr;
  // Climbs from the animator to the child of Stand. If the climb ends without meeting Stand, the
  // figure does not stand here and the result is null.
  Node* root = &NPC->node();
  while (root->parent() && root->parent() != Stand.get()) root = root->parent();
  return root->parent() ? root : nullptr;
}

void JudgeNPC::OnClickThis() {
  if (!canClick_ || !Father) return;
  Father->NPCAnswer(*this);
}

// A kick-out cut short by hiding the panel must not leave her half way off the stage.
void JudgeNPC::OnDisable() {
  if (leaving_) leaving_->Destroy();
  leaving_ = {};
  if (Divorce) Divorce->node().SetActive(false);
}

void JudgeNPC::Describe(Fields& fields) {
  fields.Value("IsLeft", IsLeft_);
  fields.Part("ShowText", ShowText);
  fields.Part("WordTrans", WordTrans);
  fields.Part("Divorce", Divorce);
  fields.Part("Stand", Stand);
  fields.Action("OnClickThis", this, &JudgeNPC::OnClickThis);
}

}  // namespace game
