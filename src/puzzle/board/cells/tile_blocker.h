#pragma once

#include "framework/common.h"

namespace game {

// Lies over a blocked cell; opens when the cell is freed and stays, opened, until the board is laid out
// again.
class TileBlocker : public Component {
 public:
  Ref<Node> ring;
  Ref<Node> unblock;
  Ref<Node> block;

  // Opens after that many seconds of real time.
  void UnBlocking(float delay);
  void ShowBlocking();
  bool opened() const { return opened_; }

  void Describe(Fields& fields) override;

 private:
  bool opened_ = false;
};

// The one-time tip that points at the first blocked cell.
class TipActor : public Component {
 public:
  Ref<Node> arrow;
  Ref<Node> description;

  // Shrinks away, then destroys the tip.
  void Hide();

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;
};

}  // namespace game
