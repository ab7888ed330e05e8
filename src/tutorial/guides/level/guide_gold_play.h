#pragma once

#include <vector>

#include "framework/common.h"
#include "tutorial/guides/guide_base.h"
#include "tutorial/guides/new_touch.h"

namespace game {

class InGame;
class TileActorGroup;
class TipBubble;

// On the first gold level, points at the idiom that carries the ingot. Any touch closes it at once, and so
// does a level that shows no gold idiom after all.
class GuideGoldPlay : public GuideBase {
 public:
  static constexpr char kPath[] = "Guide/GoldPlay";
  static constexpr char kText[] = "完成元宝所在成语，可获得元宝";

  Ref<Node> hand;
  Ref<TipBubble> tip;

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnUpdate() override;
  Routine Run();
  // False when there is nothing to point at.
  bool Place();
  // `cells` are those it must not hide, on the board's `mat`.
  void PlaceTip(const TileActorGroup& idiom, Rect mat, std::vector<Rect> cells);

  Ref<InGame> ingame_;
  NewTouchDetector touch_;
};

}  // namespace game
