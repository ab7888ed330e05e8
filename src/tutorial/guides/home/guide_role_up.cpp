#include "tutorial/guides/home/guide_role_up.h"

#include "data/player_data.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "framework/events/game_global.h"
#include "home/home.h"
#include "tutorial/guides/guide_shape.h"
#include "tutorial/pointer/pointing_hand.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {

REGISTER_COMPONENT(GuideRoleUp);

Routine GuideRoleUp::Run() {
  const HomeParts parts(*root_);
  if (PlayerData::Instance().fortuneGodLevel <= 0) {
    co_await PointAt(parts.fortuneGodUpBtn, kFortuneGodText, 1);
  }
  // Without the promotion there is nothing to cheer.
  if (!co_await PointAt(parts.roleUpBtn, kRoleUpText, 2)) {
    node().Destroy();
    co_return;
  }
  co_await Encourage();
}

// The new block is taken before the old one lets go, so that nothing on the home is free in between.
void GuideRoleUp::Reblock() { block_ = HostBlock(root_->node()); }

Task<bool> GuideRoleUp::PointAt(Ref<Node> button, std::string text, int step) {
  Reblock();
  if (button) ac_ = ButtonHighlight(*button);
  co_await Until(OfferedOrSettled(root_, button));
  Button* control = ButtonOn(button);
  if (!control || !Offered(button)) {
    ac_.GiveBack();
    co_return false;
  }
  block_.Allow(*button);
  PointHand(*hand, button->worldBounds().center(), kHandFromStart);
  hand->SetActive(true);
  const HomeParts parts(*root_);
  PlaceTipOverHero();
  tapped_ = false;
  HookButton(*control, [this, step] {
    ac_.GiveBack();
    // Blocked again in the same tap, so that nothing else on the home is reached before the next step.
    Reblock();
    TrackGuideStep(step);
    tapped_ = true;
  });
  co_await tip->ShowTip(std::move(text), false);
  co_await Until([this, button] { return tapped_ || !Offered(button); });
  ac_.GiveBack();
  co_return tapped_;
}

Task<> GuideRoleUp::Encourage() {
  hand->SetActive(false);
  co_await tip->HideTip();
  co_await Until([this] { return !root_ || (!root_->netting && !RankUpEffect(*root_)); });
  tip->ShowTip(kDoneText, true);
  full->node().SetActive(true);
  full->onClick.Add(this, [this] {
    full->node().SetActive(false);
    TrackGuideStep(3);
    node().Destroy();
  });
}

void GuideRoleUp::OnDestroy() {
  HomeGuide::OnDestroy();
  ac_.GiveBack();
  block_.Release();
}

}  // namespace game
