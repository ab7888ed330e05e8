#include "tutorial/guides/home/guide_role_up_list.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "framework/events/game_global.h"
#include "home/home.h"
#include "tutorial/guides/guide_shape.h"
#include "tutorial/guides/home/home_guide_parts.h"
#include "tutorial/pointer/pointing_hand.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {

REGISTER_COMPONENT(GuideRoleUpList);

Routine GuideRoleUpList::Run() {
  co_await PointAtHouseUp();
  co_await ListStep();
}

Task<> GuideRoleUpList::PointAtHouseUp() {
  const HomeParts parts(*root_);
  co_await Until(OfferedOrSettled(root_, parts.houseUpBtn));
  // A house that cannot be had yet leaves only the rank list to tell of.
  Button* houseUp = ButtonOn(parts.houseUpBtn);
  if (!houseUp || !Offered(parts.houseUpBtn)) co_return;
  PointHand(*hand, parts.houseUpBtn->worldBounds().center(), kHandFromHouseUp);
  hand->SetActive(true);
  tapped_ = false;
  HookButton(*houseUp, [this] {
    TrackGuideStep(4);
    tapped_ = true;
  });
  PlaceTipOverHero();
  co_await tip->ShowTip(kHouseUpText, false);
  const Ref<Node> button = parts.houseUpBtn;
  co_await Until([this, button] { return tapped_ || !Offered(button); });
}

Task<> GuideRoleUpList::ListStep() {
  const HomeParts parts(*root_);
  PlaceTipOverHero(kListTipFromHero);
  // Drawn with the home from now on, so that whatever opens over the home covers it too.
  if (Node* beside = parts.roleUpBtn.get(); beside && beside->parent()) {
    tip->node().SetParent(*beside->parent(), Keep::World);
    tip->node().SetSiblingIndex(beside->siblingIndex() + 1);
  }
  full->node().SetActive(false);
  hand->SetActive(false);
  if (Button* start = ButtonOn(parts.startBtn)) {
    HookButton(*start, [this] {
      TakeTipBack();
      node().Destroy();
    });
  }
  if (parts.heroBtn) {
    HookButton(*parts.heroBtn, [this] {
      heroTapped_ = true;
      tip->HideTip();
      TrackGuideStep(5);
    });
  }
  co_await tip->HideTip();
  if (!heroTapped_) co_await tip->ShowTip(kListText, false);
}

void GuideRoleUpList::TakeTipBack() {
  if (tip && !tip->node().IsWithin(node())) tip->node().SetParent(node(), Keep::World);
}

void GuideRoleUpList::OnDestroy() {
  HomeGuide::OnDestroy();
  // Ended some other way, the tip that lives on the home screen must not stay there.
  if (tip && !tip->node().IsWithin(node())) tip->node().Destroy();
}

}  // namespace game
