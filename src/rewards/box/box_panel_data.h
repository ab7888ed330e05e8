#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rewards/popup/item_node.h"

namespace game {

enum class BoxPanelMainTitleType { Nobg = 1, YellowBg = 2 };
enum class BoxPanelViceTitleType { Yellow = 1, White = 2 };

// What a treasure box holds and how it may be opened. Callers change the fields they need.
struct BoxPanelData {
  // The box closes at once without any.
  std::vector<ItemNode> nodes;
  // The reason given to the rewarded video of the double button.
  std::string videoType;
  // Handed to the reward popup, which runs it when its queue is done.
  std::function<void()> itemReceiveAction;
  // Runs once, right after the box has gone.
  std::function<void()> onClose;
  // Grants tips and energy here and reports every item to the server.
  bool needSync = true;
  bool showVIPBubble = true;
  bool showDouble = true;
  BoxPanelMainTitleType MainTitleType = BoxPanelMainTitleType::Nobg;
  std::string MainTitleText = "发现宝箱";
  std::string viceTitleText = "发现宝箱";
  BoxPanelViceTitleType viceTitleType = BoxPanelViceTitleType::Yellow;
};

}  // namespace game
