#pragma once

#include <vector>

#include "framework/common.h"

namespace game {

// The companions standing in the yard, one slot for each wife won, and the empty place that invites the next
// recruit while one is due. A slot's figure loads on its own; a figure that cannot be loaded leaves its
// slot empty, and nothing waits for it for longer than a moment.
class HomeWifeScroll : public Component {
 public:
  // How long a new companion's entrance waits for her figure.
  static constexpr double kFigureWait = 2;

  // Builds the slots again from the player's wives, keeping those already standing.
  void UpdateInfo();
  void SetLastOne(bool isShow);
  // Brings in the companion at that place of the player's list, then shows the cash bag the recruit earned.
  Task<> ShowNewWife(int index);

  void Describe(Fields& fields) override;

 private:
  struct Slot {
    int wifeId = -1;
    Ref<Node> node;
    Ref<Node> figure;
  };

  Slot MakeSlot(int wifeId);
  Task<> LoadFigure(Ref<Node> slot, int wifeId);
  void Place();

  Ref<Node> row;
  Ref<Node> LastOne;
  std::vector<Slot> slots_;
};

}  // namespace game
