#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/image.h"
#include "framework/common.h"

namespace game {

// A picture from the web, such as a player's avatar.
class RemoteImageUI : public Component {
 public:
  // To be tried once.
  struct Request {
    std::string url;
    // The folder of the disk cache, if it should use one.
    std::optional<std::string> cachePath;
    // Takes null on failure. It may be called at once, and is safe to call after the image is gone.
    Handler<SpritePtr> done;
  };
  using Downloader = std::function<void(Request)>;

  // For the app. Without a downloader every image keeps its default picture.
  static void SetDownloader(Downloader downloader);

  // The image on its own node, unless the layout names another.
  Ref<Image> icon;
  // Shown while loading and after a failure.
  SpritePtr defaultIcon;
  std::string cachePath;

  const std::string& Url() const { return url_; }
  // Loads unless the address is the present one.
  void SetUrl(std::string url);
  void Load(std::string url);

  void Describe(Fields& fields) override;

 private:
  void OnStart() override { Load(url_); }
  void Show(SpritePtr picture);

  std::string url_;
};

}  // namespace game
