/*
 * Does the parts of loading a table that do not depend on its type: fetching the text, wording
 * errors and running the decoding off the game's thread.
 */
#include "config/lazy_conf.h"

#include "engine/core/log.h"
#include "engine/task/off_thread.h"
#include "framework/assets/assets_manager.h"

namespace game {

namespace lazy_conf_detail {

Task<std::shared_ptr<const std::string>> LoadText(std::string path) {
  const auto text = co_await AssetsManager::LoadAsync<TextAsset>(path);
  if (!text) co_return nullptr;
  // Points at the text inside the asset but shares ownership of the asset, which therefore lives
  // as long as the text is held.
  co_return std::shared_ptr<const std::string>(text, &text->text);
}

std::string Describe(std::string_view path, std::string_view reason) {
  return fmt::format("{}: {}", path, reason);
}

Task<std::string> Answer(std::string error) { co_return error; }

Task<std::string> OffThread(std::function<std::string()> decode) {
  co_return co_await engine::OffThread(std::move(decode));
}

}  // namespace lazy_conf_detail

}  // namespace game
