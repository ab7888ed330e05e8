#pragma once

#include <any>
#include <string>

#include "framework/common.h"

namespace game {

// Opens windows. There is no stack and no registry: each is placed on top, handed its argument and left to
// itself. A path names a layout below the UI folder, without the extension: "Common/commonConfirm".
class UIManager {
 public:
  // Touch is blocked from the start of the load until the window has opened. Without `autoPath` the path is a
  // full one. Fails when there is no such layout.
  static Task<Ref<Node>> ShowUI(std::string path, std::any args = {}, bool autoPath = true);
  // Brings back a window that has hidden itself.
  static Task<Ref<Node>> ShowUI(Ref<Node> ui, std::any args = {});
  // The same if that window still exists; otherwise opens a new one from the path.
  static Task<Ref<Node>> ShowUI(const Ref<Component>& ui, std::string path, std::any args);

  // Places the window before it returns, and allows touches during its opening. Null when there is no such
  // layout.
  static Node* ShowUISync(const std::string& path, std::any args = {});
  // Reads a window's layout now, so that it opens later without reading it then.
  static void Preload(const std::string& path);

  // True when this click should be ignored, because another came within the last `frame` frames.
  static bool PreventMultiButtonClick(int frame);
  static bool IsClicked();

 private:
  static Task<> DoWindow(Ref<Node> ui, std::any args);
  static Node& CreateWindowBG(Node& parent);
};

}  // namespace game
