#pragma once

#include <optional>
#include <string>

#include "framework/common.h"
#include "rewards/popup/item_node.h"

namespace game {

// How the reward popup shows one item, worked out without a screen. Pictures and figures are full asset
// paths.
struct EntryLook {
  enum class Art { Icon, Figure, Chip };
  Art art = Art::Icon;

  // Icon: the picture, and either a scale after its native size or a fixed size and place.
  std::string picture;
  bool pictureAtOnce = false;
  float iconScale = 1;
  std::optional<Vec2> iconSize;
  Vec2 iconAt;

  // Figure: a layout placed under the figure holder, with its "idle" clip playing.
  std::string figure;
  Vec2 figureAt;
  Vec2 figureScale{100, 100};
  // The name plate beside a figure; empty for none.
  std::string plateName;

  std::string chipWord;
  // "x5" below an icon; empty for none.
  std::string countText;
  // The line under the title; empty for none.
  std::string viceTitle;
  // The normal button's own text, when the layout's does not fit.
  std::string normalText;

  // Answers nothing, and logs why, for an item that names no row of our tables (a wife, story chip, dress or
  // rank that the server knows and we do not), or a counted kind with nothing in it: such an entry is
  // skipped.
  static std::optional<EntryLook> Of(const ItemNode& node);
  // The plate grows with the name, which reads downwards.
  static Vec2 PlateSize(const std::string& name);
};

}  // namespace game
