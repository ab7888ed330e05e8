/*
 * Opens windows by loading a layout, instantiating it under UIRoot's gameUI and handing the window
 * its argument. The ShowUI variants and ShowUISync differ in how they come by the node, which then
 * goes to DoWindow for its grey background and its opening. UIRoot has to be up first, since Place
 * dereferences its gameUI. The click guard at the end is separate and keeps one mark for the whole
 * program.
 */
#include "framework/windows/ui_manager.h"

#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "framework/assets/assets_manager.h"
#include "framework/dialogs/waiting.h"
#include "framework/events/game_global.h"
#include "framework/util/game_util.h"
#include "framework/util/transform_ex.h"
#include "framework/windows/ui_root.h"

namespace game {
namespace {

constexpr char kBackgroundName[] = "GrayBG";
// Large enough to cover the screen while its window is still growing.
constexpr float kBackgroundScale = 10;

struct ClickMark {
  bool set = false;
};

std::string AssetPath(const std::string& path, bool autoPath = true) {
  return fmt::format("{}{}{}", autoPath ? "Assets/Res/UI/" : "", path, Layout::kExtension);
}

Node& Place(const LayoutPtr& layout, const std::string& assetPath) {
  if (!layout) throw std::runtime_error("there is no window " + assetPath);
  return layout->Instantiate(*UIRoot::instance()->gameUI);
}

}  // namespace

Task<Ref<Node>> UIManager::ShowUI(std::string path, std::any args, bool autoPath) {
  const std::string assetPath = AssetPath(path, autoPath);
  // Lives in the coroutine's frame, so touch stays blocked across both waits and is freed as well
  // when Place throws.
  const DisableTouch block;
  // Once its layout is loaded, a window opens in the frame it is asked for.
  const Ref<Node> ui =
      Place(co_await AssetsManager::LoadAsync<Layout>(assetPath, /*atOnceIfLoaded=*/true), assetPath);
  co_await DoWindow(ui, std::move(args));
  co_return ui;
}

Task<Ref<Node>> UIManager::ShowUI(Ref<Node> ui, std::any args) {
  const DisableTouch block;
  ui->SetAsLastSibling();
  ui->SetActive(true);
  co_await DoWindow(ui, std::move(args));
  co_return ui;
}

Task<Ref<Node>> UIManager::ShowUI(const Ref<Component>& ui, std::string path, std::any args) {
  // One that is to be destroyed at the end of this frame would vanish as it opens.
  if (ui && !ui->node().doomed()) return ShowUI(Ref(ui->node()), std::move(args));
  return ShowUI(std::move(path), std::move(args));
}

void UIManager::Preload(const std::string& path) {
  if (!AssetsManager::Load<Layout>(AssetPath(path))) LogWarning("Preload path error:{}", AssetPath(path));
}

Node* UIManager::ShowUISync(const std::string& path, std::any args) {
  const std::string assetPath = AssetPath(path);
  const DisableTouch block;
  const LayoutPtr layout = AssetsManager::Load<Layout>(assetPath);
  if (!layout) {
    LogWarning("ShowUISync path error:{}", assetPath);
    return nullptr;
  }
  Node& ui = Place(layout, assetPath);
  // Not awaited, so `block` ends with this function while the opening may still be running.
  DoWindow(ui, std::move(args));
  return &ui;
}

Task<> UIManager::DoWindow(Ref<Node> ui, std::any args) {
  IWindow* window = ui->Get<IWindow>();
  if (!window) co_return;
  if (!dynamic_cast<Waiting*>(window)) Events().OnFlowAdState.Raise(false);
  if (window->IsShowGrayBG()) {
    Node& background = CreateWindowBG(*ui);
    background.SetScale(kBackgroundScale);
    background.SetAsFirstSibling();
  }
  co_await window->OnShowAsync(std::move(args));
}

// Searches under the window first, so that one brought back by ShowUI reuses the background it
// has. A new one is given kBackgroundName because the next search goes by that name.
Node& UIManager::CreateWindowBG(Node& parent) {
  Node* background = TransformEx::FindEx(parent, kBackgroundName, false);
  if (!background) {
    const std::string assetPath = AssetPath("Common/GrayBg");
    background = &Place(AssetsManager::Load<Layout>(assetPath), assetPath);
    background->name = kBackgroundName;
  }
  background->SetParent(parent, Keep::World);
  return *background;
}

// The first call sets the mark and returns false; later ones return true until it is cleared. With
// `frame` 10 that is 10 frames after the first call, and ignored clicks do not extend it. The mark
// is shared, so a click on one button also holds back another that asks here.
bool UIManager::PreventMultiButtonClick(int frame) {
  if (std::exchange(Singleton<ClickMark>().set, true)) return true;
  GameUtil::RunNextFrame(frame, [] { Singleton<ClickMark>().set = false; });
  return false;
}

bool UIManager::IsClicked() { return Singleton<ClickMark>().set; }

}  // namespace game
