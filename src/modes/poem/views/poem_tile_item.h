#pragma once

#include <utility>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "framework/common.h"
#include "modes/poem/views/tile_look.h"

namespace engine {
class Image;
}

namespace game {
class TextEx;
}

namespace game {

class PoemSentenceData;
class PoemTileData;

// One character of the poem. It redraws from the level whenever its slot, its line or the selection changes.
class PoemTileItem : public Component {
 public:
  void SetTileData(PoemTileData& data);
  void RefreshState();
  void OnTileItemClick();

  poem::TileState state() const { return state_; }
  std::pair<int, int> pos() const { return pos_; }
  // The fade of a given character as the opponent recites it.
  Node& canvas() const { return *canvasGroup; }
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDestroy() override;
  void Subscribe();
  void OnAnswerChange(PoemTileData& tile);
  void OnSelectedChange(std::pair<int, int> before);
  void OnLineChange(PoemSentenceData& line);
  void Draw(const SpritePtr& background, bool frame, Color color);

  SpritePtr spriteSet, spriteEmpty, spriteFill, spriteRight;
  Color colorNormal, colorWrong, colorRight;
  Ref<Node> canvasGroup;
  Ref<Node> frameRed;
  Ref<engine::Image> imgBg;
  Ref<TextEx> labelTile;
  std::pair<int, int> pos_{-1, -1};
  poem::TileState state_ = poem::TileState::Set;
  bool subscribed_ = false;
};

}  // namespace game
