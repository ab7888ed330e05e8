#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/engine.h"
#include "framework/dialogs/ok_layer.h"
#include "framework/events/game_global.h"
#include "framework/util/common_utils.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "home/energy/energy_bar.h"
#include "home/home.h"
#include "home/home_links.h"
#include "home/home_start_btn.h"
#include "puzzle/level/in_game.h"
#include "ui_toolkit/tip_bubble.h"
#include "ui_toolkit/touch/disable_touch.h"

// The start button, and the two gated buttons that announce their feature once as it opens.
namespace game {
namespace {

constexpr double kPoll = 0.033;
constexpr char kNewDressGuide[] = "guide_new_dress";
// Between a button and the tail of the bubble that announces it.
constexpr float kBubbleGap = 30;
constexpr float kTailInset = 6;
// How far an announcement beside its button reaches, and half its height.
constexpr float kBubbleReach = 190;
constexpr float kBubbleHalfHeight = 50;

const OnlineConf& Conf() { return ConfigMgr::Instance().GetOnlineConf(); }

void HideEnergyNotice() {
  if (const auto& hide = HomeLinks::Instance().hideEnergyNotice) hide();
}

void Point(const char* target, float modal) {
  if (const auto& point = HomeLinks::Instance().pointTarget) point(target, modal);
}

}  // namespace

// A level already started is resumed for free; a new one costs one energy.
Task<> Home::OnClickStartBtn() {
  if (netting) co_return;
  const DisableTouch block;
  OnEnterTrack("level");
  PlayerData& player = PlayerData::Instance();
  if (!ConfigMgr::Instance().HasLevel(player.level)) {
    UIManager::ShowUISync("Common/NoNextTipLayer", OkPara{.okAction = [] {}});
    co_return;
  }
  const bool resume = player.isUnlocked();
  if (!resume) {
    if (!player.UnlockLvl()) co_return;
    const Ref<Node> from = energyBar->iconImg ? Ref(energyBar->iconImg->node()) : Ref<Node>();
    co_await CommonUtils::PlayUseEnergyAnim(Ref(node()), from, startBtn->energyImage);
  }
  InGame::isFirstEnter() = !resume;
  co_await InGame::Show();
  node().SetActive(false);
}

void Home::ReportUIState(Node& control, bool shown) {
  if (const auto& report = HomeLinks::Instance().onUIState) report(control, shown);
}

void Home::RefreshDress(int) {
  PlayerData& player = PlayerData::Instance();
  const int start = Conf().decorate.startLevel;
  const bool due = start > 0 && start < player.level;
  const bool newly = due && !decorateBtn->activeSelf();
  GameUtil::SetActiveEx(*decorateBtn, due);
  ReportUIState(*decorateBtn, due);
  if (!newly) return;
  if (player.dress && player.dress->makeup.contains("Sky")) player.dress->makeup["Sky"] = 1;
  isTutorial = true;
  dressTutorialDue_ = true;
  HideEnergyNotice();
  TryTutorialDress();
  Events().OnLevelChanged.Remove(this, &Home::RefreshDress);
}

void Home::RefreshMenuGate(int) {
  const int preview = Conf().previewLevel;
  const bool due = preview >= 8 && preview < PlayerData::Instance().level;
  const bool newly = due && !menuBtn->activeSelf();
  GameUtil::SetActiveEx(*menuBtn, due);
  ReportUIState(*menuBtn, due);
  if (!newly) return;
  isTutorial = true;
  HideEnergyNotice();
  TryTutorialMenuGate();
  Events().OnLevelChanged.Remove(this, &Home::RefreshMenuGate);
}

// The player may be in a level when a gate opens; the announcement waits for home.
Task<> Home::WaitUntilShown() {
  co_await Delay(kPoll);
  while (!node().activeInHierarchy()) co_await Delay(kPoll);
}

// Beside the button it names, towards the middle of the screen, with its tail pointing at it; the button's
// neighbours above and below stay in view.
void Home::Announce(std::string text, const Node& button) {
  Node& bubble = tipBubble->node();
  Node& tail = tipBubble->arrImg->node();
  const Rect target = button.worldBounds();
  const bool onRight = target.center().x > 0;
  // Where a bubble beside the button would stand; the hero's face must stay in view.
  const float nearX = onRight ? target.min.x - kBubbleGap : target.max.x + kBubbleGap;
  const Rect beside{{onRight ? nearX - kBubbleReach : nearX, target.center().y - kBubbleHalfHeight},
                    {onRight ? nearX : nearX + kBubbleReach, target.center().y + kBubbleHalfHeight}};
  const Node* hero = node().FindDescendant("heroArea");
  if (hero && hero->activeInHierarchy() && !beside.Intersection(hero->worldBounds()).empty()) {
    // Under the button instead, its tail up at it.
    bubble.pivot = {onRight ? 1.0f : 0.0f, 1.0f};
    bubble.SetWorldPosition({onRight ? target.max.x : target.min.x, target.min.y - kBubbleGap});
    tail.SetAnchor({onRight ? 1.0f : 0.0f, 1.0f});
    tail.anchoredPosition = {(onRight ? -0.5f : 0.5f) * target.width(), -kTailInset};
    tail.rotation = 180;
  } else {
    bubble.pivot = {onRight ? 1.0f : 0.0f, 0.5f};
    bubble.SetWorldPosition({nearX, target.center().y});
    tail.SetAnchor({onRight ? 1.0f : 0.0f, 0.5f});
    tail.anchoredPosition = {onRight ? -kTailInset : kTailInset, 0};
    tail.rotation = onRight ? 90 : -90;
  }
  tipBubble->ShowTip(std::move(text), false);
}

Task<> Home::TryTutorialDress() {
  co_await WaitUntilShown();
  isTutorial = false;
  HideEnergyNotice();
  Announce("个性装扮开启了", *decorateBtn);
  if (const auto& start = HomeLinks::Instance().startTutorial) start("dressTutorial");
  dressTutorialDue_ = false;  // From here the link tells of it.
}

Task<> Home::TryTutorialMenuGate() {
  co_await WaitUntilShown();
  isTutorial = false;
  // It comes once, so it waits: pointing now would end a tutorial's step and lose its tap.
  while (TutorialBusy()) co_await WaitUntilShown();
  Announce("成语玩法开启了", *menuBtn);
  Point("btnMenu", 0);
}

Task<> Home::TryTutorialUnlockDress() {
  Preferences& prefs = Engine::Instance().preferences();
  const auto due = [&prefs] {
    const auto& running = HomeLinks::Instance().pointerRunning;
    return prefs.GetString(kNewDressGuide) != "true" &&
           Conf().decorate.startLevel < PlayerData::Instance().level && PlayerData::Instance().IsDressNew() &&
           !(running && running());
  };
  // It gives way to a tutorial, and a later refresh shows it.
  if (!due() || TutorialBusy()) co_return;
  isTutorial = true;
  co_await WaitUntilShown();
  isTutorial = false;
  // Shown by an earlier refresh meanwhile, or another pointing or a tutorial has come.
  if (!due() || TutorialBusy()) co_return;
  HideEnergyNotice();
  Announce("新装扮解锁了", *decorateBtn);
  Point("btnDress", -1);
  prefs.SetString(kNewDressGuide, "true");
}

}  // namespace game
