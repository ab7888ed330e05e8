#pragma once

#include <map>
#include <string>

#include "engine/scene/node.h"

namespace engine {

// Sets a node from the attributes of its <node> element. Throws std::runtime_error on a bad or unknown one.
void ApplyNodeAttributes(Node& node, std::map<std::string, std::string> attributes);

}  // namespace engine
