#pragma once

#include "framework/common.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

// The fortune god floating over the home, on the rank that the player's collected cash has earned. A tap on
// the figure opens the list of its ranks.
class FortuneGodAvatar : public Component {
 public:
  // Shows the figure of the current rank; none before the first.
  void Refresh();
  // Raises the rank when the cash allows: the first rank comes as a reward first. The rise plays out and
  // then raises GameEvents::OnFortuneGodUpgrade.
  Task<> UpgradeAvatar();

  void Describe(Fields& fields) override;

 private:
  void Draw();

  Ref<Node> godBase;
  Ref<Label> nameLabel;
  Ref<Node> nameBg;
  // The figure's tap area; there is nothing to tap before the first rank.
  Ref<Node> godArea;
  Ref<Node> god_;
  int shownLevel_ = -1;
  bool upgrading_ = false;
};

}  // namespace game
