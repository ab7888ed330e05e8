#pragma once

#include <any>
#include <optional>

#include "framework/windows/window.h"
#include "modes/challenge/rank/challenge_rank_infos.h"

namespace engine {
class ScrollView;
}

namespace game {

class DailyRankItem;
class TextEx;

// Who took the player's own uploaded level, with their times. Asked for once per window; closing destroys it.
class SelfQuesRankPanel : public Component, public IWindow {
 public:
  static constexpr char kPath[] = "Challenge/SelfQuesRankPanel";

  bool IsShowGrayBG() const override { return true; }
  Task<> OnShowAsync(std::any args) override;
  void RefreshAll();
  void OnClose();

  void Describe(Fields& fields) override;

  // Empty until fetched.
  std::optional<DailyRankRows> itemInfos;

 private:
  Task<> GetData();
  void Populate();
  void RefreshLabels();

  Ref<DailyRankItem> rowTemplate;
  Ref<Node> content;
  Ref<engine::ScrollView> scrollView;
  Ref<TextEx> subTitleLabel;
  Ref<TextEx> emptyLabel;
  Ref<Node> frame;
};

}  // namespace game
