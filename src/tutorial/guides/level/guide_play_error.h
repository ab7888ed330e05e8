#pragma once

#include "framework/common.h"
#include "tutorial/guides/level/level_guide.h"

namespace game {

class TileActor;
class TipBubble;

// Points out the first wrongly filled idiom's cell and says what went wrong; any touch, or the cell being
// mended or gone, fades it away. Touches pass through it to the board.
class GuidePlayError : public LevelGuide {
 public:
  static constexpr char kPath[] = "Guide/PlayError";

  // The wrong cell; the monitor hands it over once the window is up.
  Ref<TileActor> tile;
  Ref<Node> hand;
  Ref<TipBubble> tip;

  void Describe(Fields& fields) override;

 protected:
  Routine Run() override;

 private:
  void OnUpdate() override;
  void Place(const TileActor& cell);
  bool Over() const;
};

}  // namespace game
