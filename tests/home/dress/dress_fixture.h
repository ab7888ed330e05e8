#pragma once

#include <string>

#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "home/dress/dress.h"
#include "home/home_fixture.h"

namespace game::test {

// The home screen of a player at level 60, with the dress-up panel a tap away.
class DressPanel : public HomeTest {
 protected:
  void Open(const std::string& type) {
    driver.Tap("装扮");
    driver.Wait(0.6);
    driver.Tap(type);
    driver.Wait(0.6);
  }
  void Pick(const std::string& item) {
    driver.Tap(item);
    driver.Wait(0.6);
  }
  static Dress& panel() { return *home()->dressGroup; }
  // The picture that a scenery layer shows.
  static bool ShowsPicture(const std::string& node, const std::string& path) {
    return Find(node).Require<engine::Image>().sprite ==
           AssetsManager::Load<Sprite>("Assets/Res/" + path + ".png");
  }
  static bool DialogOpen() { return root().FindDescendant("dressBuyConfirm") != nullptr; }
};

}  // namespace game::test
