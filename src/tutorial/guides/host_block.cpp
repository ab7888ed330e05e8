#include "tutorial/guides/host_block.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

// How a node was before the first block took it, and how many blocks hold it, as a host or as a control
// left alive.
struct Hold {
  Ref<Node> node;
  bool touchable = true;
  bool ignoreParentTouch = false;
  int asHost = 0;
  int asAllowed = 0;
};

struct Holds {
  std::vector<Hold> all;
};

Hold& HoldOf(Node& node) {
  auto& all = Singleton<Holds>().all;
  std::erase_if(all, [](const Hold& hold) { return !hold.node; });
  const auto found = std::ranges::find_if(all, [&](const Hold& hold) { return hold.node.get() == &node; });
  if (found != all.end()) return *found;
  return all.emplace_back(Hold{Ref(node), node.touchable, node.ignoreParentTouch});
}

// A control left alive wins over a block of it as a host, so that no guide loses the one control it needs.
void Apply(Hold& hold) {
  Node& node = *hold.node;
  if (hold.asAllowed > 0) {
    node.touchable = true;
    node.ignoreParentTouch = true;
    return;
  }
  node.touchable = hold.asHost > 0 ? false : hold.touchable;
  node.ignoreParentTouch = hold.ignoreParentTouch;
  if (hold.asHost == 0) std::erase_if(Singleton<Holds>().all, [&](const Hold& h) { return &h == &hold; });
}

void Take(Node& node, int Hold::* count) {
  Hold& hold = HoldOf(node);
  ++(hold.*count);
  Apply(hold);
}

void LetGo(const Ref<Node>& held, int Hold::* count) {
  Node* node = held.get();
  if (!node) return;
  Hold& hold = HoldOf(*node);
  hold.*count = std::max(0, hold.*count - 1);
  Apply(hold);
}

}  // namespace

HostBlock::HostBlock(Node& host) : host_(&host) { Take(host, &Hold::asHost); }

HostBlock::HostBlock(HostBlock&& other) noexcept
    : host_(std::exchange(other.host_, {})), allowed_(std::exchange(other.allowed_, {})) {}

HostBlock& HostBlock::operator=(HostBlock&& other) noexcept {
  if (this != &other) {
    Release();
    host_ = std::exchange(other.host_, {});
    allowed_ = std::exchange(other.allowed_, {});
  }
  return *this;
}

void HostBlock::Allow(Node& control) {
  allowed_.emplace_back(&control);
  Take(control, &Hold::asAllowed);
}

void HostBlock::Release() {
  for (const Ref<Node>& control : std::exchange(allowed_, {})) LetGo(control, &Hold::asAllowed);
  LetGo(std::exchange(host_, {}), &Hold::asHost);
}

}  // namespace game
