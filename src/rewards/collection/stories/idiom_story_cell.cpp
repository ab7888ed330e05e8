/*
 * Shows one story of the collection, lets the player claim its reward and afterwards opens its
 * reader. UpdateInfo copies the config row, reads the finished and rewarded flags from ChipData,
 * and redraws the characters, masks, banner and buttons. A chip count event takes the same path
 * with the stored row. The words must be refreshed before the masks, because each mask asks its
 * word whether it is held. A granted claim changes the flag and buttons directly, without a full
 * refresh.
 */
#include "rewards/collection/stories/idiom_story_cell.h"

#include "config/config_mgr.h"
#include "data/const_val.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "framework/events/game_global.h"
#include "framework/windows/ui_manager.h"
#include "rewards/collection/chips/chip_data.h"
#include "rewards/collection/collection_links.h"
#include "rewards/collection/stories/idiom_story_layer.h"
#include "rewards/collection/stories/idiom_story_word.h"
#include "rewards/popup/item_receive_layer.h"

namespace game {
namespace {

constexpr int kCharacters = 4;
constexpr float kPulseFrom = 0.9f;
constexpr float kPulseSeconds = 0.5f;
constexpr char kBannerPath[] = "Assets/Res/Textures/story/chengyu_banner";

}  // namespace

REGISTER_COMPONENT(IdiomStoryCell);

void IdiomStoryCell::OnStart() {
  Events().RegisterEvent(GameDefines::EventNames::CHIP_CNT_CHANGE, this,
                         [this](const std::any& payload) { UpdateInfo(payload); });
}

// The pulse loops forever, so it has to be stopped when the cell goes.
void IdiomStoryCell::OnDestroy() { GetRewardSequeue.Pause(); }

void IdiomStoryCell::UpdateInfo(const ConfStory& story) {
  // The cell keeps its own copy, so it does not depend on how long the caller's row lives.
  thisConf_ = std::make_shared<const ConfStory>(story);
  const ChipData& chips = ChipData::Instance();
  m_bRewarded = chips.hasIdiomRewarded(story.sid);
  // A rewarded story counts as finished whatever HasIdiomFinished answers.
  m_bFinsih = m_bRewarded || chips.HasIdiomFinished(story.sid);
  UpdateFinishImage();
  UpdateWords();
  UpdateCellStatus();
}

void IdiomStoryCell::UpdateInfo(const std::pair<const int, ConfStory>& entry) { UpdateInfo(entry.second); }

void IdiomStoryCell::UpdateInfo(const std::any& /*payload*/) {
  // The event can come before the first fill, and is then ignored. The local pointer keeps the old
  // row alive while the call replaces thisConf_; without it the reference passed in would dangle
  // halfway through.
  if (const auto shown = thisConf_) UpdateInfo(*shown);
}

void IdiomStoryCell::UpdateFinishImage() {
  FinishImage->node().SetActive(m_bFinsih);
  FinishImage->sprite = m_bRewarded ? GetReward : CollectAll;
}

void IdiomStoryCell::UpdateWords() {
  // Stops at four characters or at the number of word slots, whichever is smaller. A story with
  // fewer characters gets empty text in the remaining slots.
  for (int i = 0; i < kCharacters && i < std::ssize(Words); ++i) {
    const size_t at = static_cast<size_t>(i);
    const std::string character = at < thisConf_->word.size() ? thisConf_->word[at] : std::string();
    // Positions count from 1, as in the chip ids: the second character of story 12 is chip 122.
    Words[at]->UpdateInfo(thisConf_->sid, i + 1, character, m_bFinsih);
  }
}

void IdiomStoryCell::UpdateCellStatus() {
  for (size_t i = 0; i < imgMasks.size() && i < Words.size(); ++i) {
    imgMasks[i]->node().SetActive(!Words[i]->IsHave());
  }
  // Not awaited, so the tip and the buttons do not wait for the picture to load.
  ChangeImage(thisConf_->sid);
  TipObj->SetActive(!m_bFinsih);
  UpdateFinishImage();
  ShowButtons();
}

void IdiomStoryCell::ShowButtons() {
  // An unfinished story shows neither button, a finished one the claim button, a rewarded one the
  // reader button.
  const bool claimable = m_bFinsih && !m_bRewarded;
  GetPowerBtn->node().SetActive(claimable);
  ShowStoryBtn->node().SetActive(m_bRewarded);
  if (!claimable) return;
  Node& button = GetPowerBtn->node();
  button.SetScale(kPulseFrom);
  // Each refresh comes through here, so the flag keeps a second endless loop from starting on the
  // same button.
  if (pulsing_) return;
  pulsing_ = true;
  GetRewardSequeue = Sequence(button)
                         .Append(ScaleTo(button, 1, kPulseSeconds))
                         .Append(ScaleTo(button, kPulseFrom, kPulseSeconds))
                         .SetLoops(Tween::kForever);
}

Task<> IdiomStoryCell::ChangeImage(int sid) {
  const SpritePtr sprite = co_await AssetsManager::LoadAsync<Sprite>(BannerPicture(sid));
  // When no sprite arrives, the picture already shown stays.
  if (sprite) imgStoty->sprite = sprite;
}

std::string IdiomStoryCell::BannerPicture(int sid) { return kBannerPath + std::to_string(sid) + ".png"; }

const SpritePtr& IdiomStoryCell::banner() const { return imgStoty->sprite; }

void IdiomStoryCell::AddListener() {
  ShowStoryBtn->onClick.Add(this, &IdiomStoryCell::OnClickShowStoryBtn);
  GetPowerBtn->onClick.Add(this, &IdiomStoryCell::OnClickGetPowerBtn);
}

void IdiomStoryCell::RemoveListener() {
  ShowStoryBtn->onClick.Remove(this, &IdiomStoryCell::OnClickShowStoryBtn);
  GetPowerBtn->onClick.Remove(this, &IdiomStoryCell::OnClickGetPowerBtn);
}

// The reader receives the cell itself and takes both the config row and the loaded banner from it.
void IdiomStoryCell::OnClickShowStoryBtn() { UIManager::ShowUI(IdiomStoryLayer::UIPATH, Ref(*this)); }

Task<> IdiomStoryCell::OnClickGetPowerBtn() {
  // Both buttons are deaf while the claim is pending, so a second tap cannot start another one.
  // They listen again whether or not the reward was granted, which lets the player retry after a
  // refusal.
  RemoveListener();
  const bool granted = co_await ChipData::Instance().getIdiomReward(thisConf_->sid);
  AddListener();
  if (!granted) co_return;
  // From here the cell is brought to the state that ShowButtons would give a rewarded story, and
  // the endless pulse is stopped.
  GetRewardSequeue.Pause();
  m_bRewarded = true;
  GetPowerBtn->node().SetActive(false);
  ShowStoryBtn->node().SetActive(true);
  UpdateFinishImage();
  ShowEnergyReward();
}

// The claim granted the energy already; the popup only shows it.
void IdiomStoryCell::ShowEnergyReward() {
  const auto& bar = CollectionLinks::Instance().homeEnergyBar;
  ItemReceiveData entry;
  entry.node = ItemNode::ParseOneItem(ItemType::Energy, ChipData::kStoryReward);
  // Without a home energy bar there is no target, and the popup shows the reward without the
  // flight.
  entry.transformTo = bar ? bar() : nullptr;
  entry.needFly = entry.transformTo != nullptr;
  ItemReceiveLayer::Show(std::move(entry), Vec2{});
}

void IdiomStoryCell::Describe(Fields& fields) {
  fields.Part("imgStoty", imgStoty);
  fields.Value("imgMasks", imgMasks);
  fields.Part("ShowStoryBtn", ShowStoryBtn);
  fields.Part("GetPowerBtn", GetPowerBtn);
  fields.Part("TipObj", TipObj);
  fields.Part("FinishImage", FinishImage);
  fields.Value("CollectAll", CollectAll);
  fields.Value("GetReward", GetReward);
  fields.Value("Words", Words);
}

}  // namespace game
