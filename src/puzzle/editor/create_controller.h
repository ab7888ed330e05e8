#pragma once

#include <any>
#include <string>

#include "engine/scene/field_types.h"
#include "framework/common.h"

namespace game {

class CreateTilesManager;
class CreateToolbar;
class EventBus;

// Runs the editor screen: starts the board in creating or preview, uploads the finished level and leaves.
//
// Level events heard: "game_finish", "back_home". Fired: "head_title" (GameEventObject<std::string>).
class CreateController : public Component {
 public:
  // Run when the editor is left.
  Action endAction;
  Ref<EventBus> eventBus;
  Ref<CreateTilesManager> manager;
  Ref<CreateToolbar> toolbar;

  // Empty to create a level, else the record to preview. A preview that is no board is refused and the
  // editor left: false.
  bool StartCreate(const std::string& configStr);
  void OnEnd(const std::any& payload = {});
  void BackToHome(const std::any& payload = {});

  bool uploading() const { return uploading_; }

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  Task<> Upload();
  void ShowTitle(const char* title);

  bool uploading_ = false;
};

// Sends the level and, once the server has kept it, remembers its id as the player's level, also when the
// editor has closed meanwhile. Answers the id, or empty after a failure, which it has told the player of.
Task<std::string> SendUploadCustomGame(std::string ques, bool isSign);

}  // namespace game
