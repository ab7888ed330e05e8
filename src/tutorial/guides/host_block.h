#pragma once

#include <vector>

#include "framework/common.h"

namespace game {

// Lets no touch reach a host screen but those on the controls left alive, and gives everything back as it
// was when it ends, however the guide that holds it ends.
class HostBlock {
 public:
  HostBlock() = default;
  explicit HostBlock(Node& host);
  ~HostBlock() { Release(); }
  HostBlock(const HostBlock&) = delete;
  HostBlock& operator=(const HostBlock&) = delete;
  HostBlock(HostBlock&& other) noexcept;
  HostBlock& operator=(HostBlock&& other) noexcept;

  // The control takes touches although its host does not.
  void Allow(Node& control);
  // Restores the host and every allowed control; a control that is gone meanwhile is skipped.
  void Release();

  bool blocking() const { return static_cast<bool>(host_); }

 private:
  struct Kept {
    Ref<Node> node;
    bool touchable;
    bool ignoreParentTouch;
  };

  Ref<Node> host_;
  bool hostTouchable_ = true;
  std::vector<Kept> allowed_;
};

}  // namespace game
