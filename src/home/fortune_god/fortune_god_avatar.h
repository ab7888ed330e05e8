#pragma once

#include "framework/common.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class OnlineRedBagIcon;

// The fortune god floating over the home, on the rank that the player's collected cash has earned. It
// carries the tag of the online-time bag; a tap opens that bag's offer when one is ready, or else the list of
// the fortune god's ranks.
class FortuneGodAvatar : public Component {
 public:
  // Shows the figure of the current rank (none before the first) and asks after the online-time bag.
  void Refresh();
  // Raises the rank when the cash allows: the first rank comes as a reward first. Then the new figure pops
  // in under a column of light, once GameEvents::OnFortuneGodUpgrade has been raised.
  Task<> UpgradeAvatar();
  Task<> OnClickFortuneGod();

  void Describe(Fields& fields) override;

 private:
  void UpdateAvatar();
  void UpdateRedIcon();
  Task<> PlayUpgradeAni();

  Ref<Node> godBase;
  Ref<Label> nameLabel;
  Ref<Node> nameBg;
  // The figure's tap area; there is nothing to tap before the first rank.
  Ref<Node> godArea;
  Ref<OnlineRedBagIcon> icon;
  Ref<Node> god_;
  int shownLevel_ = -1;
  // The first rank waits in the reward popup; the sky stays as it was until the popup is collected.
  bool revealing_ = false;
};

}  // namespace game
