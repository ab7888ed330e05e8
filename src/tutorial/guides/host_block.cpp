#include "tutorial/guides/host_block.h"

#include <utility>

namespace game {

HostBlock::HostBlock(Node& host) : host_(&host), hostTouchable_(host.touchable) { host.touchable = false; }

HostBlock::HostBlock(HostBlock&& other) noexcept
    : host_(std::exchange(other.host_, {})),
      hostTouchable_(other.hostTouchable_),
      allowed_(std::exchange(other.allowed_, {})) {}

HostBlock& HostBlock::operator=(HostBlock&& other) noexcept {
  if (this != &other) {
    Release();
    host_ = std::exchange(other.host_, {});
    hostTouchable_ = other.hostTouchable_;
    allowed_ = std::exchange(other.allowed_, {});
  }
  return *this;
}

void HostBlock::Allow(Node& control) {
  allowed_.push_back({Ref<Node>(&control), control.touchable, control.ignoreParentTouch});
  control.touchable = true;
  control.ignoreParentTouch = true;
}

void HostBlock::Release() {
  // Latest first, so that a control allowed twice ends as it was before the first.
  for (auto kept = allowed_.rbegin(); kept != allowed_.rend(); ++kept) {
    if (Node* node = kept->node.get()) {
      node->touchable = kept->touchable;
      node->ignoreParentTouch = kept->ignoreParentTouch;
    }
  }
  allowed_.clear();
  if (Node* host = std::exchange(host_, {}).get()) host->touchable = hostTouchable_;
}

}  // namespace game
