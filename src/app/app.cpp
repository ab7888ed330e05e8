#include "app/app.h"

#include "app/build_settings.h"
#include "app/companion_wiring.h"
#include "app/debug/developer_settings.h"
#include "app/debug_wiring.h"
#include "app/device_id.h"
#include "app/loading.h"
#include "app/menu_wiring.h"
#include "app/seeded_player.h"
#include "app/server_address.h"
#include "app/service_wiring.h"
#include "data/channel_data.h"
#include "data/init_mark.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/platform/display.h"
#include "framework/assets/bundles/bundle_sources.h"
#include "framework/prefs/prefs_manager.h"
#include "framework/windows/ui_root.h"
#include "net/download/remote_images.h"
#include "sandbox/game_server.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr char kTitle[] = "四字格";
constexpr PixelSize kScreen{640, 1136};

std::filesystem::path Checked(const std::filesystem::path& content) {
  if (std::filesystem::exists(content / "AssetBundles/Android/versions.txt")) return content;
  throw std::runtime_error("the game's content is missing from " + content.string());
}

std::shared_ptr<Display> OpenWindow(const AppSetup& setup) {
  return setup.headless ? nullptr : std::make_shared<Display>(Display::Kind::Desktop, kTitle, kScreen);
}

void SetWindowIcon(Engine& engine) {
  const SpritePtr icon = engine.resources().Require<Sprite>("Assets/Res/Textures/app_icon.png");
  if (const std::optional<Bitmap> pixels = icon->Decode()) engine.display().SetIcon(*pixels);
}

// Straight from the built-in content, since the asset loader starts behind the loading screen. The loading
// screen runs the rest of the start from its first frame.
Loading& ShowFirstScene(Engine& engine, Platform platform) {
  engine.resources().Require<Layout>("Assets/Res/UI/UIRoot.ui")->Instantiate(engine.scene().root());
  Node& loading = engine.resources()
                      .Require<Layout>("Assets/Res/UI/Loading.ui")
                      ->Instantiate(*UIRoot::instance()->gameUI);
  Loading& component = loading.Require<Loading>();
  component.platform = platform;
  return component;
}

sandbox::Event EventOf(RunningEvent event) {
  switch (event) {
    case RunningEvent::None: return sandbox::Event::None;
    case RunningEvent::Spring: return sandbox::Event::Spring;
    case RunningEvent::Festival: return sandbox::Event::Festival;
  }
  return sandbox::Event::None;
}

sandbox::ServerOptions LocalServerOptions(const AppSetup& setup, const std::filesystem::path& content,
                                          const TestAccountSetting& account) {
  const Clock& clock = setup.clock;
  return {.dataFolder = setup.options.dataFolder,
          .tablesFolder = content / "Assets/Res/Configs",
          .picturesFolder = content / "Assets/Res/Textures/Posters",
          .avatarsFolder = content / "Assets/Res/Textures/avatar",
          .releaseFolder = setup.options.release,
          .releasePace = setup.options.releasePace,
          .event = EventOf(setup.options.event),
          .cashBags = setup.options.cashBags,
          .clock =
              [&clock] {
                return std::chrono::floor<std::chrono::seconds>(clock.Now()).time_since_epoch().count();
              },
          .seed = setup.seed,
          .log = [](std::string_view line) { engine::LogWarning("{}", line); },
          .testAccount = {.user = account.user, .password = account.password}};
}

}  // namespace

App::App(const AppSetup& setup)
    : contentFolder_(Checked(setup.contentFolder)),
      lock_(setup.options.dataFolder),
      developer_(ReadDeveloperSettings(setup.storage, setup.options.dataFolder)),
      serverStart_(StartLocalServer(setup)),
      engine_({setup.clock, setup.storage, setup.options.dataFolder, contentFolder_, setup.seed,
               OpenWindow(setup)}) {
  engine_.resources().Mount(std::make_shared<BuiltInSource>(contentFolder_));
  Loading& loading = ShowFirstScene(engine_, setup.options.platform);
  if (!setup.headless) {
    // The player sees the loading screen while the save is opened, the server finishes starting and the
    // services are wired; its own start-up runs from the first frame, once all is in place. Its large
    // pictures come a few frames later, decoded meanwhile on other threads.
    engine_.Draw();
    SetWindowIcon(engine_);
  }
  ChannelData::Init();
  // Before any component can ask for the save, and outside any task, so that a failure stops the program.
  PrefsManager::Initialize(/*autoSave=*/true, kPrefsScramblerKey);
  // An update may have installed newer content than the program's own.
  loading.version->SetText(InitMark::Instance().assetVersion());
  ChooseServer(setup);
  const std::string phoneAccount = WireCompanion(setup.options, localServer_.get());
  account_ = phoneAccount.empty() ? DeviceUniqueIdentifier() : phoneAccount;
  if (setup.level > 0) StartAtLevel(setup, account_);
  if (!setup.options.guides) SkipGuides();
  ConnectRemoteImages();
  WireServices(serverUrl_);
  WireMenu(/*browser=*/!setup.headless, serverUrl_, setup.options.dataFolder);
  WireDebug(developer_);
}

App::~App() = default;

// The account is the one that the login will use.
void App::StartAtLevel(const AppSetup& setup, const std::string& account) {
  const std::string record =
      localServer_ ? localServer_->SeedPlayer(account, setup.level)
                   : sandbox::GameServer::SeededRecord(
                         LocalServerOptions(setup, contentFolder_, developer_.testAccount), setup.level);
  StartSaveAs(record);
}

// Its tables and its store take as long as the window to open, and nothing needs it before.
std::future<std::unique_ptr<sandbox::GameServer>> App::StartLocalServer(const AppSetup& setup) {
  if (setup.options.offline || !setup.options.server.empty()) return {};
  return std::async(std::launch::async,
                    [options = LocalServerOptions(setup, contentFolder_, developer_.testAccount)] {
                      auto server = std::make_unique<sandbox::GameServer>();
                      server->Start(options);
                      return server;
                    });
}

void App::ChooseServer(const AppSetup& setup) {
  if (setup.options.offline) return;
  if (!setup.options.server.empty()) {
    serverUrl_ = ServerRoot(setup.options.server);
    return;
  }
  try {
    localServer_ = serverStart_.get();
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string("the game's own server cannot start: ") + error.what());
  }
  serverUrl_ = localServer_->url();
}

}  // namespace game
