#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/resources/resource.h"
#include "engine/scene/node.h"

namespace engine {

// what() reads "path:line: reason".
struct LayoutError : std::runtime_error {
  using runtime_error::runtime_error;
};

// A tree of nodes read from a layout file, with every value checked and every part bound. It stays outside
// the scene and never wakes; the game shows copies of it.
class Layout final : public Resource {
 public:
  static constexpr std::string_view kExtension = ".ui";

  // Throws LayoutError.
  Layout(const std::string& path, std::string text);

  // Named after the file, unless the layout names it.
  const Node& root() const { return *root_; }
  Node& Instantiate(Node& parent) const;

 private:
  std::unique_ptr<Node> root_;
};

using LayoutPtr = std::shared_ptr<const Layout>;

}  // namespace engine
