#include "app/menu_wiring.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "app/build_settings.h"
#include "engine/core/log.h"
#include "home/home_links.h"
#include "home/menu/menu_panel.h"
#include "home/notice_board/notify_panel.h"
#include "home/rating/evaluation_game_layer.h"
#include "home/settings/option_layer.h"
#include "home/settings/settings_links.h"
#include "rewards/collection/collection_links.h"

extern char** environ;

namespace game {
namespace {

constexpr char kPolicyPath[] = "/lumeq/policy.html";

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
  // The opener hands over to the browser and ends at once.
  waitpid(child, nullptr, 0);
}

void OpenPrivacyPolicy(bool browser) {
  const std::string url = std::string(kWebHost) + kPolicyPath;
  LogInfo("privacy policy: {}", url);
  if (browser) OpenInBrowser(url);
}

}  // namespace

void WireMenu(bool browser) {
  HomeLinks& home = HomeLinks::Instance();
  home.showMenu = MenuPanel::Show;
  home.menuReShow = [] { MenuPanel::ReShow(); };
  home.showSettings = OptionLayer::Show;
  home.showNotifyBoard = []() -> Task<bool> { co_return NotifyPanel::Show(); };
  home.needRating = EvaluationGameLayer::NeedEvaluationGameLayer;
  home.presentRating = EvaluationGameLayer::PresentRate;
  CollectionLinks::Instance().reShowMenu = [] { MenuPanel::ReShow(); };
  SettingsLinks::Instance().openPrivacyPolicy = [browser] { OpenPrivacyPolicy(browser); };
}

}  // namespace game
