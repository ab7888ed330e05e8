/*
 * Shows the default picture, asks a downloader for the one at a web address and swaps it in on
 * arrival. All images share one downloader, so it has to be set before they load; an image loaded
 * earlier keeps its default picture until Load runs again.
 */
#include "ui_toolkit/images/remote_image_ui.h"

#include "engine/scene/fields.h"
#include "framework/util/string_ex.h"

namespace game {
namespace {

struct Wiring {
  RemoteImageUI::Downloader download;
};

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

std::optional<std::string> UnlessBlank(const std::string& text) {
  return StringEx::IsNullOrWhiteSpace(text) ? std::nullopt : std::optional(text);
}

}  // namespace

REGISTER_COMPONENT(RemoteImageUI);

void RemoteImageUI::SetDownloader(Downloader downloader) {
  Singleton<Wiring>().download = std::move(downloader);
}

void RemoteImageUI::SetUrl(std::string url) {
  if (url != url_) Load(std::move(url));
}

void RemoteImageUI::Load(std::string url) {
  Show(defaultIcon);
  // Set before the download starts, because the answer may come at once and is compared with url_.
  url_ = std::move(url);
  const Downloader& download = Singleton<Wiring>().download;
  // Any other address, the empty one included, leaves the default picture in place.
  if (!download || !IsWebAddress(url_)) return;
  const auto done = [this, asked = url_](const SpritePtr& picture) {
    // A recycled row may have moved on to another player.
    if (asked == url_) Show(picture ? picture : defaultIcon);
  };
  download({.url = url_, .cachePath = UnlessBlank(cachePath), .done = {this, done}});
}

void RemoteImageUI::Show(SpritePtr picture) {
  // An icon that was set but has since been destroyed is not replaced by the node's own image.
  if (!icon && !icon.dangling()) icon = node().Get<Image>();
  if (icon) icon->sprite = std::move(picture);
}

void RemoteImageUI::Describe(Fields& fields) {
  fields.Value("icon", icon);
  fields.Value("defaultIcon", defaultIcon);
  fields.Value("cachePath", cachePath);
  fields.Value("url", url_);
  fields.Check([this] {
    if (!icon) node().Require<Image>();
  });
}

}  // namespace game
