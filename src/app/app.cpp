#include "app/app.h"

#include "app/build_settings.h"
#include "app/loading.h"
#include "engine/layout/layout.h"
#include "engine/platform/display.h"
#include "framework/assets/assets_manager.h"
#include "framework/assets/bundles/bundle_sources.h"
#include "framework/prefs/prefs_manager.h"
#include "framework/time/timer_manager.h"
#include "framework/windows/ui_root.h"
#include "net/download/remote_images.h"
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

// Straight from the built-in content, since the asset loader starts behind the loading screen.
void ShowFirstScene(Engine& engine) {
  engine.resources().Require<Layout>("Assets/Res/UI/UIRoot.ui")->Instantiate(engine.scene().root());
  Node& loading = engine.resources()
                      .Require<Layout>("Assets/Res/UI/Loading.ui")
                      ->Instantiate(*UIRoot::instance()->gameUI);
  loading.Require<Loading>().version->SetText(kVersion);
}

}  // namespace

App::App(const AppSetup& setup)
    : contentFolder_(Checked(setup.contentFolder)),
      lock_(setup.options.dataFolder),
      engine_({setup.clock, setup.storage, setup.options.dataFolder, contentFolder_, setup.seed,
               OpenWindow(setup)}) {
  engine_.resources().Mount(std::make_shared<BuiltInSource>(contentFolder_));
  if (!setup.headless) SetWindowIcon(engine_);
  // Before any component can ask for the save, and outside any task, so that a failure stops the program.
  PrefsManager::Initialize(/*autoSave=*/true, kPrefsScramblerKey);
  ShowFirstScene(engine_);
  TimerManager::Initialize();
  AssetsManager::Initialize();
  ConnectRemoteImages();
}

}  // namespace game
