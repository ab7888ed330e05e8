/*
 * Holds the common ground of the home-screen guides: hiding their parts, finding the home, aiming
 * the tip, judging when a button can be pointed at, and swapping a button's own effects for a
 * pulse. A guide starts from OnStart, which fills `root_` before Run, so the steps in Run may rely
 * on it at the start. A step looks up the parts afresh, waits on OfferedOrSettled, and then asks
 * Offered again, since the wait also ends when the button never came.
 */
#include "tutorial/guides/home/home_guide_parts.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "framework/events/game_global.h"
#include "framework/windows/window.h"
#include "home/home.h"
#include "tutorial/guides/guide_shape.h"
#include "ui_toolkit/effects/loop_effects.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

// Long enough for a reward popup that a tap has asked for to come up.
constexpr double kSettledWithout = 1;
constexpr float kPulseScale = 1.08f;
constexpr float kPulseSeconds = 0.45f;
// Shifts the bubble's requested position but not the x handed on for its arrow: with the aim at x
// = -130 the bubble is asked for at -10.
constexpr float kTipLeansRight = 120;

Ref<Node> Named(Node& home, std::string_view name) { return Ref(home.FindDescendant(name)); }

}  // namespace

void HomeGuide::OnCreate() {
  node().touchable = false;
  full->node().SetActive(false);
  hand->SetActive(false);
  tip->node().SetActive(false);
  Events().OnResyncFromServer.Add(this, [this] { node().Destroy(); });
}

void HomeGuide::OnStart() {
  root_ = FindUnderRoot<Home>();
  if (!root_) {
    node().Destroy();
    return;
  }
  Run();
}

void HomeGuide::PlaceTipOverHero(Vec2 offset) {
  const HomeParts parts(*root_);
  if (!parts.roleBase) return;
  // The bubble leans right of its arrow, clear of the rank button's label on the home's left.
  const Vec2 aim = parts.roleBase->worldPosition() + offset;
  PlaceTipWithin(*tip, {aim.x + kTipLeansRight, aim.y}, aim.x);
}

void HomeGuide::Describe(Fields& fields) {
  fields.Part("full", full);
  fields.Part("hand", hand);
  fields.Part("tip", tip);
}

// Only effects that sit on the button itself and are running are noted, so GiveBack never turns on
// one that was off before. The pulse takes 0.45 s each way: a scale of 1 goes to 1.08 and back in
// 0.9 s.
ButtonHighlight::ButtonHighlight(Node& button) : button_(&button), scale_(button.scale) {
  for (BaseEffect* effect : button.GetAllInChildren<BaseEffect>(Among::All)) {
    if (&effect->node() != &button || !effect->enabled()) continue;
    own_.emplace_back(effect);
    effect->SetEnabled(false);
  }
  pulse_ = ScaleTo(button, scale_ * kPulseScale, kPulseSeconds)
               .SetEase(Ease::InOutQuad)
               .SetLoops(Tween::kForever, Loop::Yoyo);
}

// The highlight held so far is given back first. The other one is then emptied, so that its
// destructor neither stops the moved pulse nor resets the button.
ButtonHighlight& ButtonHighlight::operator=(ButtonHighlight&& other) noexcept {
  if (this != &other) {
    GiveBack();
    button_ = std::exchange(other.button_, {});
    scale_ = other.scale_;
    own_ = std::exchange(other.own_, {});
    pulse_ = std::exchange(other.pulse_, Tween());
  }
  return *this;
}

void ButtonHighlight::GiveBack() {
  // The pulse must stop before the scale is restored, or its next step would overwrite it. The
  // members are emptied on the way, so a second call, as from the destructor, does nothing.
  pulse_.Kill();
  pulse_ = Tween();
  if (Node* button = std::exchange(button_, {}).get()) button->scale = scale_;
  for (const Ref<BaseEffect>& effect : std::exchange(own_, {})) {
    if (effect) effect->SetEnabled(true);
  }
}

HomeParts::HomeParts(Home& home)
    : cg(&home.node()),
      startBtn(Named(home.node(), "startBtn")),
      roleUpBtn(Named(home.node(), "roleUpBtn")),
      houseUpBtn(Named(home.node(), "houseUpBtn")),
      fortuneGodUpBtn(Named(home.node(), "fortuneGodUpBtn")),
      roleBase(home.roleBase) {
  // The search starts at the figure's parent, so the button may also sit beside the figure.
  if (roleBase && roleBase->parent()) heroBtn = roleBase->parent()->GetInChildren<Button>(Among::All);
}

Button* ButtonOn(const Ref<Node>& control) { return control ? control->Get<Button>() : nullptr; }

bool HomeBusy(const Home& home) {
  if (home.netting || home.lotterying || home.state == HomeState::Invalid || IsTweening(home.node()))
    return true;
  const Node* windows = home.node().parent();
  if (!windows) return false;
  // Later siblings lie over the home; with the home at index 2 of 5, children 3 and 4 are looked
  // at.
  for (int i = home.node().siblingIndex() + 1; i < windows->childCount(); ++i) {
    const Node& above = windows->child(i);
    if (above.activeSelf() && above.Get<IWindow>()) return true;
  }
  return false;
}

bool Offered(const Ref<Node>& button) {
  const Button* control = ButtonOn(button);
  return control && control->enabled() && control->interactable() && button->activeInHierarchy();
}

std::function<bool()> OfferedOrSettled(const Ref<Home>& home, const Ref<Node>& button) {
  // `since` is kept between polls, and -1 means that the clock is not running. Each call of this
  // function makes a clock of its own.
  return [home, button, since = -1.0]() mutable {
    // A home that is gone ends the wait, which would otherwise never finish.
    if (!home) return true;
    // A hand and a tip over a home that is still fading in or covered would point at what the player
    // cannot see yet.
    if (HomeBusy(*home)) {
      // Only unbroken calm counts: settled at 10.0, busy at 10.6 and settled again at 11.2, the
      // wait gives up at 12.2.
      since = -1;
      return false;
    }
    if (Offered(button)) return true;
    const double now = Time::Instance().real();
    if (since < 0) since = now;
    return now - since >= kSettledWithout;
  };
}

Node* RankUpEffect(Home& home) {
  // The promotion's burst is the one effect that the home lays on itself; the others go on the hero or the
  // house.
  for (Node& child : home.node().children()) {
    // A burst already marked for destruction counts as over.
    if (child.name == "effect" && child.Get<Animator>() && !child.doomed()) return &child;
  }
  return nullptr;
}

}  // namespace game
