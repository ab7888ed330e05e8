#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where the bytes of content come from. Paths are full ones, such as "Assets/Res/Textures/ui/panel.png".
class ContentSource {
 public:
  virtual ~ContentSource() = default;
  virtual std::optional<std::string> Read(const std::string& path) = 0;
};

// Loose files below a folder.
class FolderSource final : public ContentSource {
 public:
  explicit FolderSource(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::optional<std::string> Read(const std::string& path) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
