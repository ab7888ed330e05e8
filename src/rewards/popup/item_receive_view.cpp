// How the reward popup lays out the entry on screen.
#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/layout/layout.h"
#include "engine/ui/image.h"
#include "framework/assets/assets_manager.h"
#include "rewards/collection/chips/chip_data.h"
#include "rewards/popup/item_receive_layer.h"
#include "ui_toolkit/buttons/only_one_click_button.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr char kNormalTextPath[] = "groupAll/groupBtn/btnNormal/Text";
constexpr char kIdleClip[] = "idle";
constexpr Vec2 kLeftButton{-130, 0};
constexpr Vec2 kRightButton{130, 0};

// Sized afresh even when the picture is already there: the view was reset for this entry, and the layout
// itself starts on one of the icons.
void SetPicture(Image& image, const SpritePtr& picture) {
  image.sprite = picture;
  image.SetNativeSize();
}

}  // namespace

// One window shows the entries in turn, so each part that just some looks use is hidden first;
// Present then turns on what the new entry needs.
void ItemReceiveLayer::ResetView() {
  for (Node* part : {&imgIcon->node(), wordGroup.get(), rewardObj.get(), wifeName.get(), &labelCount->node(),
                     &labelViceTitle->node()})
    part->SetActive(false);
  // A dress moves the icon to {0, 30}; without this the next icon would stay there.
  imgIcon->node().anchoredPosition = {};
  // A dress keeps its fixed size only if no icon before it left a scale behind.
  imgIcon->node().scale = {1, 1};
}

void ItemReceiveLayer::Present(const ItemReceiveData& entry, const EntryLook& look) {
  ResetView();
  TextEx* normal = node().Find(kNormalTextPath)->Get<TextEx>();
  // The layout's own text is kept before the first replacement, so that an entry after the fortune
  // god gets it back.
  if (normal && normalText_.empty()) normalText_ = normal->text();
  if (normal) normal->SetText(look.normalText.empty() ? normalText_ : look.normalText);
  if (!look.viceTitle.empty()) {
    labelViceTitle->node().SetActive(true);
    labelViceTitle->SetText(look.viceTitle);
  }
  // Serials from the queue start at 1, so 0 matches no entry.
  const std::uint64_t serial = shown_ ? shown_->serial : 0;
  switch (look.art) {
    case EntryLook::Art::Figure:
      rewardObj->SetActive(true);
      // Not awaited. The loaders take their arguments by value, since they may go on after `look`
      // is gone.
      LoadFigure(look.figure, look.figureAt, look.figureScale, serial);
      break;
    case EntryLook::Art::Chip:
      wordGroup->SetActive(true);
      wordLabel->SetText(look.chipWord);
      // Granted as soon as it is shown; the buttons add nothing to it.
      ChipData::Instance().ReceiveChip(entry.node.count);
      break;
    case EntryLook::Art::Icon:
      imgIcon->node().SetActive(true);
      LoadIcon(look.picture, look.pictureAtOnce, look.iconScale, serial);
      // Must follow LoadIcon, which sets the native size; a picture loaded at once has already
      // done so by now.
      if (look.iconSize) {
        imgIcon->node().SetSize(*look.iconSize);
        imgIcon->node().anchoredPosition = look.iconAt;
      }
      break;
  }
  if (!look.countText.empty()) {
    labelCount->node().SetActive(true);
    labelCount->SetText(look.countText);
  }
  if (!look.plateName.empty()) {
    wifeName->SetActive(true);
    if (Node* name = wifeName->FindDescendant("name")) name->Require<TextEx>().SetText(look.plateName);
    wifeName->SetSize(EntryLook::PlateSize(look.plateName));
  }
  ShowButtons(entry.showDouble);
}

// A lone normal button sits in the middle; with the double button beside it the two stand 130 to
// either side.
void ItemReceiveLayer::ShowButtons(bool showDouble) {
  btnDouble->node().SetActive(showDouble);
  btnNormal->node().anchoredPosition = showDouble ? kLeftButton : Vec2{};
  btnDouble->node().anchoredPosition = kRightButton;
}

// Pictures and figures arrive a few frames later, and only for the entry that asked for them.
Task<> ItemReceiveLayer::LoadIcon(std::string picture, bool atOnce, float scale, std::uint64_t serial) {
  if (picture.empty()) co_return;
  const SpritePtr loaded =
      atOnce ? AssetsManager::Load<Sprite>(picture) : co_await AssetsManager::LoadAsync<Sprite>(picture);
  // After the wait the popup may show another entry or none, and a late picture must not replace
  // the new one.
  if (!shown_ || shown_->serial != serial || !loaded) co_return;
  SetPicture(*imgIcon, loaded);
  // SetPicture has just given the icon its native size, so the scale multiplies that: 1.8 for
  // energy or a diamond.
  imgIcon->node().scale = {scale, scale};
}

Task<> ItemReceiveLayer::LoadFigure(std::string path, Vec2 at, Vec2 scale, std::uint64_t serial) {
  const LayoutPtr layout = co_await AssetsManager::LoadAsync<Layout>(path);
  // Hide destroys the first child of rewardObj and clears shown_ together. A figure that arrives
  // before that is removed with its entry, and one that arrives after it is dropped here.
  if (!shown_ || shown_->serial != serial) co_return;
  if (!layout) {
    LogWarning("The reward popup shows its entry without the figure {}", path);
    co_return;
  }
  Node& figure = layout->Instantiate(*rewardObj);
  figure.SetAsLastSibling();
  figure.anchoredPosition = at;
  figure.scale = scale;
  if (auto* animator = figure.GetInChildren<Animator>()) animator->Play(kIdleClip);
}

// Runs for each new entry and again when the user data changes, so it works everything out afresh.
// Hiding the button first means that the early return leaves it hidden.
void ItemReceiveLayer::RefreshVIPBtn() {
  btnToBeVIP->node().SetActive(false);
  const ItemReceiveData* entry = currentReward();
  if (!entry || entry->node.type == ItemType::Wife || !entry->showDouble) return;
  const PlayerData& player = PlayerData::Instance();
  btnToBeVIP->node().SetActive(ConfigMgr::Instance().GetOnlineConf().isVIPOpen() && !player.IsVIP());
  // The factor covers the whole reward, as ExtraOfDouble does: a member shown 5 gets 15 more, 20
  // in all, which is the x4 on the button.
  if (Node* text = btnDouble->node().FindDescendant("Text"))
    text->Require<TextEx>().SetText(fmt::format("翻倍x{}", RewardQueue::DoubleFactor(player.IsVIP())));
}

// The membership button is left alone. showNode makes these two clickable again for the next
// entry.
void ItemReceiveLayer::SetButtonsClickable(bool clickable) {
  btnNormal->SetInteractable(clickable);
  btnDouble->SetInteractable(clickable);
}

}  // namespace game
