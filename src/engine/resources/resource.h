#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kResourceFolder = "Assets/Res/";

// A piece of content, decoded. It never changes and is shared by all who use it.
class Resource {
 public:
  virtual ~Resource() = default;
};

// Any file of no other kind, such as a table.
struct TextAsset final : Resource {
  explicit TextAsset(std::string text) : text(std::move(text)) {}
  std::string text;
};

}  // namespace engine
