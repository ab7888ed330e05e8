#include "app/menu_wiring.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <string>
#include <utility>

#include "app/build_settings.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/storage.h"
#include "home/home_links.h"
#include "home/menu/menu_panel.h"
#include "home/notice_board/notify_panel.h"
#include "home/rating/evaluation_game_layer.h"
#include "home/settings/option_layer.h"
#include "home/settings/settings_links.h"
#include "rewards/collection/collection_links.h"
#include "sandbox/web/policy_page.h"
#include "ui_toolkit/effects/lifetime_effects.h"

extern char** environ;

namespace game {
namespace {

// The opener hands over to the browser and ends soon after; it is reaped in the background, so that a slow
// one never holds up a frame.
Task<> Reap(pid_t child) {
  co_await Until([child] { return waitpid(child, nullptr, WNOHANG) != 0; }, 0.5);
}

// A path as the path of a file address: every byte but the unreserved ones and the slashes escaped.
std::string FileAddress(const std::filesystem::path& file) {
  std::string address = "file://";
  for (const unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~')
      address += static_cast<char>(c);
    else
      address += fmt::format("%{:02X}", c);
  }
  return address;
}

// No shell: the address is one argument of the opener, whatever it holds.
void OpenInBrowser(const std::string& url) {
  std::string opener = "xdg-open";
  std::string address = url;
  char* argv[] = {opener.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    LogWarning("no browser for {}", url);
    return;
  }
  Reap(child);
}

void ReShowMenu() { MenuPanel::ReShow(); }

}  // namespace

std::string PrivacyPolicyAddress(const std::string& serverRoot, const std::filesystem::path& dataFolder) {
  const std::string host = *kWebHost ? std::string(kWebHost) + "/" : serverRoot;
  if (!host.empty()) return host + std::string(sandbox::kPolicyPath);
  const std::filesystem::path copy = std::filesystem::absolute(dataFolder) / "policy.html";
  if (const std::error_code error =
          WriteAtomically(Engine::Instance().storage(), copy, sandbox::PolicyPage()))
    LogWarning("the privacy policy cannot be written to {}: {}", copy.string(), error.message());
  return FileAddress(copy);
}

void WireMenu(bool browser, std::string serverRoot, std::filesystem::path dataFolder) {
  HomeLinks& home = HomeLinks::Instance();
  home.showMenu = MenuPanel::Show;
  home.menuReShow = [] { MenuPanel::ReShow(); };
  home.showSettings = OptionLayer::Show;
  home.showNotifyBoard = []() -> Task<bool> { co_return NotifyPanel::Show(); };
  home.needRating = EvaluationGameLayer::NeedEvaluationGameLayer;
  home.presentRating = EvaluationGameLayer::PresentRate;
  CollectionLinks::Instance().reShowMenu = [] { MenuPanel::ReShow(); };
  // Once, however often the game is wired.
  DisactiveSetter::onDisactivated().Remove(&ReShowMenu);
  DisactiveSetter::onDisactivated().Add(&ReShowMenu);
  SettingsLinks::Instance().openPrivacyPolicy = [browser, serverRoot = std::move(serverRoot),
                                                 dataFolder = std::move(dataFolder)] {
    const std::string url = PrivacyPolicyAddress(serverRoot, dataFolder);
    LogInfo("privacy policy: {}", url);
    if (browser) OpenInBrowser(url);
  };
}

}  // namespace game
