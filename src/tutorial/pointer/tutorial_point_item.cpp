#include "tutorial/pointer/tutorial_point_item.h"

#include "engine/layout/layout.h"
#include "framework/assets/assets_manager.h"
#include "tutorial/pointer/pointing_hand.h"
#include "tutorial/runner/tutorial_manager.h"

namespace game {
namespace {

// Above the control, as the hand of the guides stands over a cell.
constexpr Vec2 kFromAbove{0, 1};

// Shows the blocker exactly while the hand can be seen: a control that is hidden, or is under a screen
// that has gone, takes the blocker with it, so that the player is never shut out.
class HandBlocker final : public Component {
 public:
  float modal = -1;
  bool live = true;

 private:
  void OnEnable() override {
    if (live && modal >= 0) TutorialManager::Instance().lockStage(modal);
  }
  void OnDisable() override {
    if (live && modal >= 0) TutorialManager::Instance().unlockStage();
  }
};

}  // namespace

TutorialPointItem::TutorialPointItem(Node& element, float modal)
    : element_(element), initSorting_(element.sorting), modal_(modal) {}

TutorialPointItem::~TutorialPointItem() { Hide(); }

int& TutorialPointItem::depth() {
  struct Depth {
    int next = 1;
  };
  return Singleton<Depth>().next;
}

void TutorialPointItem::Show() {
  if (!element_) return;
  Node& element = *element_;
  if (const LayoutPtr layout =
          AssetsManager::Load<Layout>(std::string("Assets/Res/UI/") + kHandLayout + ".ui")) {
    Node& hand = layout->Instantiate(element);
    PointHand(hand, element.worldBounds().center(), kFromAbove);
    // Without a blocker it is drawn with its control, so a window opened over the control covers it too.
    hand.SetActive(false);
    hand.Add<HandBlocker>().modal = modal_;
    hand.SetActive(true);
    hand_ = Ref(hand);
  }
  if (modal_ < 0) return;
  element.sorting = Sorting{.layer = SortingLayer::Guide, .order = depth()++};
  raised_ = true;
}

void TutorialPointItem::Hide() {
  if (Node* hand = hand_.get()) {
    if (auto* blocker = hand->Get<HandBlocker>()) blocker->live = false;
    hand->SetActive(false);
    hand->Destroy();
  }
  hand_ = {};
  if (raised_ && element_) element_->sorting = initSorting_;
  raised_ = false;
}

}  // namespace game
