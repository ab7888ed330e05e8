#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "framework/common.h"
#include "tutorial/guides/guide_base.h"

namespace engine {
class Button;
}

namespace game {

class BaseEffect;
class Home;
class TipBubble;

// What the two home-screen guides share: a full-screen button, a hand and a tip, all hidden until a step
// shows them, and an end at any resync from the server, which redraws the home under them.
class HomeGuide : public GuideBase {
 public:
  static constexpr Vec2 kTipFromHero{70, 310};

  Ref<Button> full;
  Ref<Node> hand;
  Ref<TipBubble> tip;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  // Finds the home screen, and without one ends at once.
  void OnStart() override;
  virtual Routine Run() = 0;

  // The tip over the hero figure, where the home has one.
  void PlaceTipOverHero(Vec2 offset = kTipFromHero);

  Ref<Home> root_;
};

// Plays a beckoning pulse on a pointed button in place of its own looped effects, and gives those back when
// it is given back or goes, so that a guide that ends early leaves the button as it found it.
class ButtonHighlight {
 public:
  ButtonHighlight() = default;
  explicit ButtonHighlight(Node& button);
  ~ButtonHighlight() { GiveBack(); }
  ButtonHighlight(const ButtonHighlight&) = delete;
  ButtonHighlight& operator=(const ButtonHighlight&) = delete;
  ButtonHighlight& operator=(ButtonHighlight&& other) noexcept;

  void GiveBack();

 private:
  Ref<Node> button_;
  Vec2 scale_{1, 1};
  std::vector<Ref<BaseEffect>> own_;
  Tween pulse_;
};

// The home screen's parts that its guides point at, by the names the home gives them.
struct HomeParts {
  explicit HomeParts(Home& home);

  Ref<Node> cg, startBtn, roleUpBtn, houseUpBtn, fortuneGodUpBtn, roleBase;
  // On the hero figure: it opens the hero's rank list.
  Ref<Button> heroBtn;
};

Button* ButtonOn(const Ref<Node>& control);

// Whether the home is still on its way to what it offers: fading in, making a rank-up, refreshing, or under a
// window of its own (a reward, the announcement board).
bool HomeBusy(const Home& home);

// The home offers the button: it is on the screen and can be pressed.
bool Offered(const Ref<Node>& button);
// For Until: ready once the home is settled and the button offered, or once the home has stood settled
// without it for a moment,
// which is how a guide tells a button that is on its way from one that will not come.
std::function<bool()> OfferedOrSettled(const Ref<Home>& home, const Ref<Node>& button);

// The burst that a promotion lays over the home screen, while it plays.
Node* RankUpEffect(Home& home);

}  // namespace game
