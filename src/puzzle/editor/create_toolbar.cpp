/*
 * Switches the editor's controls to suit the mode and the number of idioms placed, and turns
 * presses into events for the board and the controller. It keeps no step of its own: OnStepChange
 * derives the whole creating state from the number it is given, so calling it again restores
 * controls hidden elsewhere.
 */
#include "puzzle/editor/create_toolbar.h"

#include "data/init_mark.h"
#include "data/player_data.h"
#include "engine/scene/fields.h"
#include "engine/ui/toggle.h"
#include "framework/dialogs/info_box.h"
#include "framework/events/event_bus.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "puzzle/editor/create_tiles_manager.h"
#include "ui_toolkit/lists/page_progress.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(CreateToolbar);

void CreateToolbar::OnCreate() {
  if (eventBus) eventBus->RegisterEvent("create_step_change", this, &CreateToolbar::OnStepChange);
}

void CreateToolbar::ShowCreate() {
  GameUtil::SetActiveEx(*previewNode, false);
  GameUtil::SetActiveEx(*createNode, true);
}

void CreateToolbar::ShowPreview() {
  GameUtil::SetActiveEx(*createNode, false);
  // A successful upload sets this count to 0, so the preview right after it shows the tip instead
  // of the rank.
  const bool answered = PlayerData::Instance().quesAnsCnt > 0;
  GameUtil::SetActiveEx(*previewNode, answered);
  tipLabel->SetText(answered ? "" : "\n\n\n暂无人答题");
}

void CreateToolbar::OnStepChange(const std::any& payload) {
  // The payload must hold an int; with another type the cast throws.
  const int step = std::any_cast<int>(payload);
  progress->SetProgress(step);
  // At step 0 both buttons are hidden, at 3 only take-back shows, at 5 finish joins it, and the
  // sign toggle too if isAuth is set.
  const bool done = step >= CreateTilesManager::kLevelIdioms;
  GameUtil::SetActiveEx(*undoBtn, step > 0);
  GameUtil::SetActiveEx(*finishBtn, done);
  GameUtil::SetActiveEx(sign->node(), done && PlayerData::Instance().isAuth);
  tipLabel->SetText(step <= 0 ? "从下方选择一个成语开始" : done ? "已完成" : "继续选择成语");
}

void CreateToolbar::OnClickUndo() { eventBus->FireEvent("undo_pick"); }

void CreateToolbar::OnClickFinish() {
  // Without a network the event is not fired, so the board and its controls stay as they are.
  if (!InitMark::Instance().hasNetwork) {
    InfoBox::Show("无法连接，请检查网络", 2);
    return;
  }
  eventBus->FireEvent("game_finish");
}

Task<> CreateToolbar::OnClickRank() { co_await UIManager::ShowUI("Challenge/SelfQuesRankPanel"); }

bool CreateToolbar::IsSign() const {
  // A toggle left on but hidden, disabled or not interactable counts as off.
  return sign->node().activeInHierarchy() && sign->enabled() && sign->interactable() && sign->isOn();
}

void CreateToolbar::Describe(Fields& fields) {
  fields.Value("eventBus", eventBus);
  fields.Part("progress", progress);
  fields.Part("undoBtn", undoBtn);
  fields.Part("finishBtn", finishBtn);
  fields.Part("tipLabel", tipLabel);
  fields.Part("previewNode", previewNode);
  fields.Part("createNode", createNode);
  fields.Part("sign", sign);
  fields.Action("OnClickUndo", this, &CreateToolbar::OnClickUndo);
  fields.Action("OnClickFinish", this, &CreateToolbar::OnClickFinish);
  fields.Action("OnClickRank", this, &CreateToolbar::OnClickRank);
}

}  // namespace game
