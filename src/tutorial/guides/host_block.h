#pragma once

#include "framework/common.h"

namespace game {

// Lets no touch reach a host screen but those on the controls left alive, and gives everything back as it
// was when it ends, however the guide that holds it ends. Blocks may overlap on one host or control, in any
// order: a node stays held while any block holds it, and is given back as it was before the first once the
// last lets go.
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
  // Lets go of the host and every allowed control; a node that is gone meanwhile is skipped.
  void Release();

  bool blocking() const { return static_cast<bool>(host_); }

 private:
  Ref<Node> host_;
  std::vector<Ref<Node>> allowed_;
};

}  // namespace game
