#pragma once

#include <string>
#include <vector>

#include "data/progress/progress_test.h"
#include "rewards/popup/item_receive_layer.h"

namespace sandbox {
class AdNetwork;
}

namespace test {

// The popup over the player's data, online with a fake server and the stand-in ad network, whose video card
// stays up until it has played or is closed. Every request is heard in the order it was answered.
class ItemReceiveTest : public ProgressTest {
 protected:
  static constexpr char kBonus[] = "game/welfare/got-free-reward";
  static constexpr char kKeyInfo[] = "game/player/keyInfo";

  ItemReceiveTest();
  ~ItemReceiveTest() override;

  static game::ItemReceiveLayer* popup() { return game::ItemReceiveLayer::instance(); }
  static game::ItemReceiveData Entry(game::ItemType type, int count, bool showDouble = false,
                                     std::string extra = "");
  // The type and count on screen, once the popup has settled on an entry; "none" when it is closed.
  std::string Showing();
  // Whether that part of the popup is shown.
  static bool Shown(const std::string& part);
  static std::string Text(const std::string& part);
  bool CardUp() const { return driver.Sees("演示广告"); }
  // Plays until the card has gone, its video watched to the end.
  bool WatchCard();
  std::vector<std::string> Reports() const;

  std::vector<std::string> answered;
  std::vector<bool> adStates;
  std::shared_ptr<sandbox::AdNetwork> network;
};

}  // namespace test
