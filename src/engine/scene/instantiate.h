#pragma once

#include <concepts>

#include "engine/scene/node.h"

namespace engine {

// Copies a subtree, live or of a layout, to the end of `parent`. The copy takes what its components
// Describe(), with references inside the subtree turned to the copies, and wakes only when it is complete.
Node& Instantiate(const Node& source, Node& parent, Keep keep = Keep::Local);

template <std::derived_from<Component> T>
T& Instantiate(const T& source, Node& parent, Keep keep = Keep::Local) {
  return Instantiate(source.node(), parent, keep).template Require<T>();
}

}  // namespace engine
