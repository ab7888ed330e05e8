#include "tutorial/guides/new_touch.h"

#include <algorithm>

#include "engine/input/input.h"

namespace game {
namespace {

// The mouse, which is the one finger here, goes by this id.
constexpr int kMouse = -1;

}  // namespace

bool NewTouchDetector::Poll() {
  if (!canTouch) {
    downTouchs_.clear();
    return false;
  }
  std::set<int> down;
  if (engine::Input::Instance().pressed()) down.insert(kMouse);
  const bool began = std::ranges::any_of(down, [&](int id) { return !downTouchs_.contains(id); });
  downTouchs_ = std::move(down);
  return began;
}

}  // namespace game
