/*
 * Fills and animates the window that closes a challenge. Show packs its two flags into Args,
 * OnShowAsync unpacks them, fills in title, time, idioms and background, and then starts the
 * staggered pops. The time and the idioms are read from the shared ChallengeData, so that must
 * still hold the solved challenge when the window opens. The justFinish flag decides both whether
 * a new title is drawn and kept or the kept one is shown, and where the home button leads.
 */
#include "modes/challenge/finish/challenge_finish_layer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/local_setting.h"
#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/time/time_util.h"
#include "framework/util/common_utils.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "home/dress/dress_pictures.h"
#include "home/menu/menu_panel.h"
#include "modes/challenge/rank/challenge_rank_panel.h"
#include "modes/challenge/state/challenge_data.h"
#include "puzzle/editor/author_bars.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/lists/fast_list/line_lists.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr int64_t kLongest = 30 * 60;
constexpr double kSettle = 0.5;
constexpr double kBeforeChip = 0.1;
constexpr float kStampDelay = 0.05f;
constexpr float kPopSeconds = 0.375f;
constexpr char kChipCard[] = "Rewards/ChipReceiveLayer";
// The idiom panel of the layout: three to a row, each row with its gap, and the margins around them.
constexpr float kWordsPerRow = 3;
constexpr float kWordRow = 70;
constexpr float kWordFrame = 52;
constexpr float kWordPanelMost = 330;

// Outlives the window, which is gone by the time the card opens.
Task<> LeaveFinish(bool justFinish) {
  // The chip card belongs to a fresh solve only; a look back returns to the menu without it.
  if (!justFinish) {
    co_await MenuPanel::ReShow();
    co_return;
  }
  co_await Delay(kBeforeChip);
  co_await UIManager::ShowUI(kChipCard);
}

}  // namespace

REGISTER_COMPONENT(ChallengeFinishLayer);
REGISTER_COMPONENT(ChallengeWordItem);

Task<> ChallengeFinishLayer::Show(bool just, bool isChallenge) {
  co_await UIManager::ShowUI(kPath, Args{.justFinish = just, .isChallenge = isChallenge});
}

std::string ChallengeFinishLayer::TimeText(int64_t duration) {
  const int64_t seconds = std::max<int64_t>(duration, 0);
  // Exactly 1800 seconds is still written out, and 1801 is the first value to get the fixed
  // caption. Negative durations have been raised to 0 above.
  if (seconds > kLongest) return "用时：超过30分";
  return "用时：" + TimeUtil::FormatTimeString1(seconds, false);
}

Task<> ChallengeFinishLayer::OnShowAsync(std::any args) {
  // any_cast throws when the argument is not an Args, so the window has to be opened through Show
  // or with the same type.
  const Args given = std::any_cast<Args>(args);
  justFinish = given.justFinish;
  isChallenge = given.isChallenge;
  // Content comes before animation: InitScroller settles the height of the idiom panel, and
  // AddAnimation then shrinks and hides that same panel until its turn.
  InitLayer();
  InitDress();
  AddAnimation();
  SoundEffectManager::instance().PlaySoundEffect("congratulate", 1);
  co_await Delay(kSettle);
}

void ChallengeFinishLayer::InitLayer() {
  InitTitle();
  InitTimeLabel();
  InitScroller();
  GameUtil::SetActiveEx(*rankLabel, false);
  GameUtil::SetActiveEx(*myLevelLabel, false);
}

void ChallengeFinishLayer::InitTitle() {
  const int drawn = Engine::Instance().random().Int(1, kTitles + 1);
  LocalSetting& settings = LocalSetting::Instance();
  if (justFinish) {
    // Kept so that a later look back finds the title drawn at the solve.
    settings.set_chall_title_idx(drawn);
    title->Play("dailyChanllenge_" + std::to_string(drawn), 1);
    // The callback holds its own reference to the stamp and checks it, so a stamp that is gone by
    // then is skipped.
    GameUtil::RunDelay(*this, kStampDelay, [stamp = finish] {
      if (!stamp) return;
      GameUtil::SetActiveEx(*stamp, true);
      stamp->Play("finish", 1);
    });
    return;
  }
  const int stored = settings.chall_title_idx();
  // A kept index outside 1 to 7 falls back on the fresh draw. That draw is not stored here, so the
  // title may differ the next time.
  const int shown = stored >= 1 && stored <= kTitles ? stored : drawn;
  title->ShowEnd("dailyChanllenge_" + std::to_string(shown));
}

void ChallengeFinishLayer::InitTimeLabel() { timeLabel->SetText(TimeText(GetGameDuration())); }

void ChallengeFinishLayer::InitScroller() {
  // A copy, so the reversal below leaves the order inside ChallengeData as it was.
  std::vector<std::string> idioms = ChallengeData::Instance().GetIdioms();
  std::ranges::reverse(idioms);
  // A board of a few idioms should not sit in a frame made for a dozen; more than fit scroll.
  const float rows = std::ceil(static_cast<float>(idioms.size()) / kWordsPerRow);
  // Seven idioms make ceil(7 / 3) = 3 rows and 52 + 3 * 70 = 262. Twelve make 4 rows and 332,
  // which is cut to 330, and an empty list is raised to the height of one row, 122. The row count
  // needs the float division, since an integer one would drop the unfinished last row.
  const float height = std::clamp(kWordFrame + rows * kWordRow, kWordFrame + kWordRow, kWordPanelMost);
  Node& panel = wordGroup->node();
  panel.SetSize({panel.size().x, height});
  wordGroup->SetDataSource(idioms);
}

// Without dress data or a picture that loads, the background keeps the sprite it already has.
void ChallengeFinishLayer::InitDress() {
  const PlayerData& player = PlayerData::Instance();
  if (!player.dress) return;
  const std::string path = LevelBackgroundPicture(player.GetDressedId("Level"));
  if (SpritePtr sprite = AssetsManager::Load<Sprite>(path)) bg->sprite = std::move(sprite);
}

int64_t ChallengeFinishLayer::GetGameDuration() const { return ChallengeData::Instance().GetDuration(); }

// Each part starts shrunk and springs to full size after its own delay: the time at 0.16 s, the
// idioms at 0.24, home at 0.36, one optional button at 0.39 and floatAdGroup at 0.45.
void ChallengeFinishLayer::AddAnimation() {
  const auto pop = [this](Node& part, Vec2 start, float delay, float seconds) {
    part.scale = start;
    part.SetActive(false);
    // The node is captured by reference, so it has to live until the delay has run out.
    GameUtil::RunDelay(*this, delay, [&part, seconds] {
      part.SetActive(true);
      ScaleTo(part, 1, seconds).SetEase(Ease::OutBack);
    });
  };
  // A label that is not showing is left alone, or the callback would switch it on. Unlike pop,
  // this disables the component and keeps its node active.
  if (timeLabel->node().activeInHierarchy() && timeLabel->enabled()) {
    timeLabel->node().scale = {0.5f, 0.5f};
    timeLabel->SetEnabled(false);
    GameUtil::RunDelay(*this, 0.16f, [label = timeLabel] {
      label->SetEnabled(true);
      ScaleTo(label->node(), 1, 0.3f).SetEase(Ease::OutBack);
    });
  }
  pop(wordGroup->node(), {0.79f, 0.14f}, 0.24f, kPopSeconds);
  pop(homeBtn->node(), {0.5f, 0.5f}, 0.36f, kPopSeconds);
  // Only the first of the three that is present, active and enabled pops in; the loop stops there,
  // and the others keep their state.
  for (const Ref<OnlyOneClickButton>& button : {rankBtn, findBtn, createBtn}) {
    if (!button || !button->node().activeInHierarchy() || !button->enabled()) continue;
    pop(button->node(), {0.5f, 0.5f}, 0.39f, kPopSeconds);
    break;
  }
  pop(*floatAdGroup, {0.55f, 0.55f}, 0.45f, kPopSeconds);
}

Task<> ChallengeFinishLayer::OnHomeBtnTap() {
  node().Destroy();
  LeaveFinish(justFinish);
  co_return;
}

Task<> ChallengeFinishLayer::OnRankLabelTap() {
  if (CommonUtils::CheckNoNetwork(true)) co_return;
  co_await ChallengeRankPanel::Show();
}

void ChallengeFinishLayer::Describe(Fields& fields) {
  fields.Part("timeLabel", timeLabel);
  fields.Part("title", title);
  fields.Part("finish", finish);
  fields.OptionalPart("createBtn", createBtn);
  fields.OptionalPart("findBtn", findBtn);
  fields.OptionalPart("rankBtn", rankBtn);
  fields.Part("myLevelLabel", myLevelLabel);
  fields.Part("rankLabel", rankLabel);
  fields.Part("creator", creator);
  fields.Part("homeBtn", homeBtn);
  fields.Part("wordGroup", wordGroup);
  fields.Part("floatAdGroup", floatAdGroup);
  fields.Part("bg", bg);
  fields.Part("cg", cg);
  fields.Action("OnHomeBtnTap", this, &ChallengeFinishLayer::OnHomeBtnTap);
  fields.Action("OnRankLabelTap", this, &ChallengeFinishLayer::OnRankLabelTap);
}

void ChallengeWordItem::Show(const std::string& idiom) { wordLabel->SetText(idiom); }

void ChallengeWordItem::ShowNothing() { wordLabel->SetText(""); }

void ChallengeWordItem::Describe(Fields& fields) {
  // Keeps the list item's own bindings, which this override would otherwise drop.
  ListViewItem::Describe(fields);
  fields.Part("wordLabel", wordLabel);
}

}  // namespace game
