#pragma once

#include <optional>

#include "config/online_records.h"
#include "ui_toolkit/lists/infinite_scroll.h"

namespace engine {
class Image;
}

namespace game {

class TextEx;

// One prize of the festival draw's carousel: its picture (greyed, or a silhouette for a wife, until won),
// its count or the wife's name, the "won" mark, and a frame while it stands in the middle.
class ActRewardItem : public ScrollItem {
 public:
  Ref<engine::Image> icon;
  Ref<engine::Image> highLight;
  Ref<Node> highLightBox;
  Ref<TextEx> countLabel;
  Ref<TextEx> wifeLabel;
  Ref<TextEx> hasGet;

  // None for an item whose prize the configuration lacks.
  std::optional<ConfFestivalRewardItem> data;

  Task<> SetData(ConfFestivalRewardItem prize);
  void OnCenter(bool centered) override;
  // The "won" reveal, after a draw.
  Task<> OnGet();

  void Describe(Fields& fields) override;

 private:
  void ShowWon(bool won);
};

}  // namespace game
