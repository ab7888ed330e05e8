/*
 * Steers the editor between its two modes and carries out the upload. StartCreate picks the mode
 * from its text, the finish event leads to Upload, and a kept level turns the screen into a
 * preview. Leaving goes through endAction, whether asked for by event or forced by a record that
 * cannot be shown.
 */
#include "puzzle/editor/create_controller.h"

#include "config/tables/conf_first_check.h"
#include "engine/core/log.h"
#include "engine/core/scoped_flag.h"
#include "engine/scene/fields.h"
#include "engine/ui/toggle.h"
#include "framework/events/event_bus.h"
#include "framework/util/game_util.h"
#include "puzzle/editor/create_tiles_manager.h"
#include "puzzle/editor/create_toolbar.h"
#include "puzzle/editor/editor_record.h"

namespace game {

REGISTER_COMPONENT(CreateController);

void CreateController::OnCreate() {
  eventBus->RegisterEvent("game_finish", this, &CreateController::OnEnd);
  eventBus->RegisterEvent("back_home", this, &CreateController::BackToHome);
}

bool CreateController::StartCreate(const std::string& configStr) {
  if (configStr.empty()) {
    toolbar->ShowCreate();
    manager->StartCreate();
    ShowTitle("创建关卡");
    return true;
  }
  toolbar->ShowPreview();
  ShowTitle("我的关卡");
  const std::optional<ConfFirst> record = PreviewRecord(configStr);
  if (!record) {
    BackToHome();
    return false;
  }
  manager->StartPreview(*record);
  return true;
}

void CreateController::ShowTitle(const char* title) {
  eventBus->FireEvent("head_title", GameEventObject<std::string>{title});
}

void CreateController::OnEnd(const std::any&) { Upload(); }

// A second press while the first upload is on its way sends nothing.
Task<> CreateController::Upload() {
  if (uploading_) co_return;
  // The guard lives in the coroutine's frame, so the flag stays up across the wait for the server
  // and drops at whichever co_return ends the upload.
  const ScopedFlag busy(uploading_);
  const ConfFirst record = manager->GenerateConfig();
  if (const std::optional<std::string> problem = ConfFirstLayoutProblem(record)) {
    LogError("the level was not uploaded: {}", *problem);
    co_return;
  }
  // Read before the controls are hidden: IsSign needs the toggle active in the hierarchy and would
  // answer false after the loop.
  const bool isSign = toolbar->IsSign();
  // The board stays as sent, so that the preview after it shows the level the server keeps.
  for (Node* control : {&*toolbar->undoBtn, &*toolbar->finishBtn, &toolbar->sign->node()})
    GameUtil::SetActiveEx(*control, false);
  const std::string qid = co_await SendUploadCustomGame(UploadText(record), isSign);
  if (qid.empty()) {
    // Replaying the current step brings the hidden controls back, so the player can try again.
    toolbar->OnStepChange(manager->step);
    co_return;
  }
  toolbar->ShowPreview();
  ShowTitle("我的关卡");
}

void CreateController::BackToHome(const std::any&) { endAction(); }

void CreateController::Describe(Fields& fields) {
  fields.Value("endAction", endAction);
  fields.Value("eventBus", eventBus);
  fields.Part("manager", manager);
  fields.Part("toolbar", toolbar);
}

}  // namespace game
