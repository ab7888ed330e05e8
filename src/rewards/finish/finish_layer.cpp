/*
 * Sets up the level-complete screen and runs its opening sequence. Show packs its arguments into
 * Args, and OnShowAsync unpacks them, fills in every part, starts the entrance, waits for the
 * reward flight and then asks for the native ad. The Init methods decide which parts are active,
 * and the entrance reads those states, so they must run first. While open, the screen listens for
 * ad state changes and for a level coming into play, which closes it; OnDestroy ends both
 * subscriptions.
 */
#include "rewards/finish/finish_layer.h"

#include <algorithm>

#include "config/config_mgr.h"
#include "data/local_setting.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/assets/assets_manager.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "home/dress/dress_pictures.h"
#include "home/energy/energy_bar.h"
#include "platform_bridge/ads/ad_platform_manager.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/headbar.h"
#include "puzzle/level/in_game.h"
#include "rewards/collection/word_book/word_list.h"
#include "rewards/finish/finish_tip.h"
#include "rewards/finish/finish_title.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(FinishLayer);

namespace {

constexpr double kAdWait = 0.5;
constexpr int kFinishTitle = 5;
// Around the rows of the idiom panel: above the first, and below the last one's items.
constexpr float kWordPanelFrame = 95;
constexpr float kWordPanelMost = 380;
// From the idiom panel down to the way on: room for the guide's tip that points at the panel.
constexpr float kWayOnGap = 150;

// The child is found by the exact node name "lable"; if it is missing or has no Label, the button
// keeps its laid-out text.
void SetButtonText(Component& button, const std::string& text) {
  Node* label = button.node().Find("lable");
  if (Label* text_ = label ? label->Get<Label>() : nullptr) text_->SetText(text);
}

}  // namespace

Task<> FinishLayer::Show(int lvl, std::shared_ptr<const ConfFirst> config, bool isTop, SpecialLevelMod mod,
                         int specialCount) {
  co_await UIManager::ShowUI(kPath, Args{lvl, std::move(config), isTop, mod, specialCount});
}

Task<> FinishLayer::OnShowAsync(std::any args) {
  AdPlatformManager::isNativeAvailable() = true;
  // A missing or mismatched argument falls back to default Args: level 0, no idioms, a top round
  // in Normal mode.
  _args = WindowArgument<Args>(args).value_or(Args{});
  lvl = _args.lvl;
  isTopRound = _args.isTop;
  conf = _args.conf;
  GameUtil::SetActiveEx(*ads, false);
  // Must come before AddAnimation, which checks which parts are active and shrinks them to their
  // starting scales; the panel bounds used in FitWordGroup have to be measured before that.
  InitLayer();
  AddAnimation();
  // False means the festival's double offer has taken over raising the pacing event, so it must
  // not be raised again at the end of this method.
  const bool pacingHere = co_await PlayFlyAnimation();
  Events().OnFinishShowing.Raise(*this);
  Events().OnFlowAdState.Add(this, &FinishLayer::onNativeAdState);
  // A level that ended as its screen faded in finishes that fade under this screen: only a level now in play
  // takes its place.
  Events().OnInGameShowed.Add(this, [this](InGame& screen) {
    if (screen.gameController && screen.gameController->state() == GameController::GameState::Running)
      OnHomeLevelStart();
  });
  co_await Delay(kAdWait);
  ShowNativeAd();
  if (pacingHere) Events().OnFinishOneLevel.Raise();
}

void FinishLayer::InitLayer() {
  InitDress();
  InitSpecialModCount();
  InitLabel();
  InitBtn();
  // The last idiom found comes first.
  std::vector<std::string> idioms = conf ? conf->idiom : std::vector<std::string>();
  std::reverse(idioms.begin(), idioms.end());
  wordGroup->Require<WordList>().SetWords(idioms);
  FitWordGroup(idioms);
}

// A board of two idioms should not sit in a frame made for a dozen.
void FinishLayer::FitWordGroup(const std::vector<std::string>& idioms) {
  const std::vector<Vec2> positions = WordList::Positions(idioms);
  // Rows run downwards, so y falls and subtracting it adds height. A last row at -100 gives 95 +
  // 100 = 195; one at -300 would give 395 and is held at 380. Without idioms just the frame's 95
  // remains.
  const float lastRow = positions.empty() ? 0 : positions.back().y;
  const float height = std::min(kWordPanelMost, kWordPanelFrame - lastRow);
  wordGroup->SetSize({wordGroup->size().x, height});
  RaiseWayOn(wordGroup->worldBounds().min.y);
}

// The way on follows a short panel up rather than leave an empty band above itself; it never goes lower
// than laid out.
void FinishLayer::RaiseWayOn(float panelBottom) {
  const float wayOnTop = groupGold->worldBounds().max.y;
  // With the panel's bottom at 500 and the way on's top at 300, the raise is 500 - 150 - 300 = 50.
  // A bottom at 400 would give -50, which becomes 0.
  const float raise = std::max(0.f, panelBottom - kWayOnGap - wayOnTop);
  // Hidden buttons move too, so whichever of nextBtn and spendBtn is in use sits at the right
  // height, and nextBtn stays a valid point for the reward flight.
  for (Node* part : {groupGold.get(), &homeBtn->node(), &nextBtn->node(), &spendBtn->node()})
    part->anchoredPosition.y += raise;
}

void FinishLayer::InitDress() {
  const PlayerData& player = PlayerData::Instance();
  // Without a dress or any makeup, the background from the layout stays.
  if (!player.dress || player.dress->makeup.empty()) return;
  const std::string path = LevelBackgroundPicture(player.GetDressedId("Level"));
  bg->sprite = AssetsManager::Load<Sprite>(path);
}

void FinishLayer::InitSpecialModCount() {
  // Both start hidden so that at most one shows: the gold group needs Diamond mode and a count
  // above zero, while the festival button needs just its mode.
  GameUtil::SetActiveEx(*groupGold, false);
  GameUtil::SetActiveEx(*btnFestival, false);
  if (_args.mod == SpecialLevelMod::Diamond && _args.specialCount > 0) {
    GameUtil::SetActiveEx(*groupGold, true);
    labelGold->SetText(
        TextEx::Format_Try("收集：<size=32><color=#66cc66>{0}</color></size>", _args.specialCount));
    // The preferred size depends on the text, so this has to follow SetText.
    labelGold->node().SetSize({labelGold->PreferredWidth(), labelGold->PreferredHeight()});
  } else if (_args.mod == SpecialLevelMod::Festival) {
    GameUtil::SetActiveEx(*btnFestival, true);
  }
}

void FinishLayer::InitLabel() {
  lvlSign->SetLv(lvl);
  // kFinishTitle is an int, so this picks the overload that shows a picture rather than a text.
  title->SetText(kFinishTitle);
  // A replayed level, where isTopRound is false, gets no tip. An empty tip is still a value and
  // leaves the label active.
  const std::optional<std::string> tip = isTopRound ? FinishTip::ForLevel(lvl) : std::nullopt;
  GameUtil::SetActiveEx(*tipLabel, tip.has_value());
  if (tip) tipLabel->SetText(*tip);
}

void FinishLayer::InitBtn() {
  const PlayerData& player = PlayerData::Instance();
  RedDotMgr::Instance().Set(RedDotType::PlayerCanUpgrade, player.CanPlayerUpgradeStatus());
  // Moving straight on needs both a top round and a configured level at the player's current
  // level. Otherwise nextBtn serves as the "done" button, and the active state of either button is
  // left as laid out.
  if (ConfigMgr::Instance().HasLevel(player.level) && isTopRound) {
    GameUtil::SetActiveEx(*spendBtn, true);
    SetButtonText(*spendBtn, "下一关");
    GameUtil::SetActiveEx(*nextBtn, false);
  } else {
    SetButtonText(*nextBtn, "完成");
  }
}

void FinishLayer::OnEnable() {
  btnFestival->onClick.Add(this, &FinishLayer::OnBtnFestivalClick);
  RefreshFestivalBadge();
}

// Pairs with OnEnable, so enabling the screen again does not leave the click handler registered
// twice.
void FinishLayer::OnDisable() { btnFestival->onClick.RemoveAll(this); }

void FinishLayer::OnDestroy() {
  Events().OnFlowAdState.RemoveAll(this);
  Events().OnInGameShowed.RemoveAll(this);
  AdPlatformManager::isNativeAvailable() = false;
}

void FinishLayer::RefreshFestivalBadge() {
  const PlayerData& player = PlayerData::Instance();
  bool due = false;
  if (player.IsFestivalOpen() && !player.IsFestivalComplete()) {
    const bool noticedToday =
        TimeUtil::IsSameDay(LocalSetting::Instance().lastFestivalTime(), TimeUtil::ClientTime());
    // Enough coins for a draw keep the badge lit even if it was noticed today: 10 coins at a cost
    // of 10 count. Without festivalInfo only the daily notice matters.
    const bool canDraw = player.festivalInfo && player.festivalInfo->coin >= player.festivalInfo->cost;
    due = !noticedToday || canDraw;
  }
  RedDotMgr::Instance().Set(RedDotType::Festival, due);
}

void FinishLayer::Describe(Fields& fields) {
  fields.Part("lvlSign", lvlSign);
  fields.Part("title", title);
  fields.Part("finish", finish);
  fields.Part("finishLight", finishLight);
  fields.Part("groupGold", groupGold);
  fields.Part("labelGold", labelGold);
  fields.Part("tipLabel", tipLabel);
  fields.Part("homeBtn", homeBtn);
  fields.Part("nextBtn", nextBtn);
  fields.Part("spendBtn", spendBtn);
  fields.Part("spendBtnIcon", spendBtnIcon);
  fields.OptionalPart("energyBar", energyBar);
  fields.Part("rankGroup", rankGroup);
  fields.Part("wordGroup", wordGroup);
  fields.Part("floatAdGroup", floatAdGroup);
  fields.Part("bg", bg);
  fields.Part("specialImg", specialImg);
  fields.Part("btnFestival", btnFestival);
  fields.Part("ads", ads);
  fields.Action("OnSpend", this, &FinishLayer::OnSpend);
  fields.Action("OnHome", this, &FinishLayer::OnHome);
}

}  // namespace game
