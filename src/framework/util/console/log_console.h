#pragma once

#include <optional>

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "framework/common.h"
#include "framework/util/console/log_history.h"

namespace game {

// The log on the screen, for a device that has no terminal. Debug/LogConsole is its layout.
class LogConsole final : public Component {
 public:
  // Shows the console unless there is one, as "Logger" under the node "Engine" if the scene has that.
  static void Initialize(bool showLog);
  // Null when there is none.
  static LogConsole* Instance();
  // While off, the console neither shows nor collects.
  static bool ShowLog();
  static void SetShowLog(bool show);

  bool FollowNewLine = false;

  // Oldest first.
  const std::deque<LogHistory::LogInfo>& messages();
  // Moves the held lines to the end of outLog.txt in the data folder.
  void SaveLog();

  void Describe(Fields& fields) override;

 private:
  LogHistory& history();
  void OnCreate() override;
  void OnUpdate() override;
  void SetShown(bool shown);
  bool Passes(LogType type) const;
  void ListLines();
  void ShowLine(Node& row, LogHistory::LogInfo& line, float top);

  std::optional<LogHistory> history_;
  bool listIsStale_ = true;

  Ref<Node> view_;
  Ref<Toggle> toggleInfo_;
  Ref<Toggle> toggleWarn_;
  Ref<Toggle> toggleError_;
  Ref<Toggle> toggleException_;
  Ref<Label> gmCode_;
  Ref<ScrollView> list_;
  Ref<Node> lineTemplate_;
};

}  // namespace game
