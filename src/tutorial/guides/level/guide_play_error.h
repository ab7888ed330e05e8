#pragma once

#include "framework/common.h"
#include "tutorial/guides/new_touch.h"

namespace game {

class InGame;
class TileActor;
class TipBubble;

// Points out the first wrongly filled idiom's cell and says what went wrong; any touch, or the cell being
// mended or gone, fades it away. Touches pass through it to the board.
class GuidePlayError : public Component {
 public:
  static constexpr char kPath[] = "Guide/PlayError";

  // The wrong cell; the monitor hands it over once the window is up.
  Ref<TileActor> tile;
  Ref<Node> hand;
  Ref<TipBubble> tip;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnUpdate() override;
  Routine Run();
  void Place(const TileActor& cell);
  bool Over() const;
  void End();

  Ref<InGame> root_;
  NewTouchDetector touch_;
  bool ending_ = false;
};

}  // namespace game
