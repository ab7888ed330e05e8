#include "home/wife_book/wife_display_layer.h"

#include <fmt/format.h>

#include "config/config_mgr.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/util/game_util.h"
#include "framework/windows/ui_manager.h"
#include "home/wife_book/wife_cell.h"
#include "ui_toolkit/panels/fit_to_text.h"

namespace game {
namespace {

constexpr float kZoomFrom = 0.6f;
constexpr float kZoomSeconds = 0.5f;
constexpr Color kShadow = Color::Hex(0x5C4A3F);
// The card is as tall as her story: from its top, the story begins at 496; under it, the lower roller and a
// margin.
constexpr TextFit kFitStory{.above = 496, .below = 90, .mostFrame = 820};

// Whether a card is open, from the tap that asks for it until it has gone.
struct CardState {
  bool open = false;
};
bool& CardOpen() { return Singleton<CardState>().open; }

}  // namespace

REGISTER_COMPONENT(WifeDisplayLayer);

Task<> WifeDisplayLayer::Show(WifeCell& cell) {
  if (CardOpen()) co_return;
  CardOpen() = true;
  struct Unless {
    bool opened = false;
    ~Unless() {
      if (!opened) CardOpen() = false;
    }
  } guard;
  const Ref<Node> card = co_await UIManager::ShowUI(UIPATH, Ref(cell));
  guard.opened = card && !card->doomed();
}

bool WifeDisplayLayer::IsShow() { return CardOpen(); }

void WifeDisplayLayer::Silhouette(Image& icon) {
  icon.effect = Effect::OneColor;
  icon.color = kShadow;
}

Task<> WifeDisplayLayer::OnShowAsync(std::any args) {
  if (const auto cell = WindowArgument<Ref<WifeCell>>(args); cell && *cell) Fill(**cell);
  content->SetScale(kZoomFrom);
  co_await ScaleTo(*content, 1, kZoomSeconds).SetEase(Ease::OutBack);
}

void WifeDisplayLayer::Fill(const WifeCell& cell) {
  Name->SetText(cell.Name->text());
  GameUtil::SetActiveEx(*Count->node().parent(), cell.WifeCount >= 2);
  Count->SetText(fmt::format("x{}", cell.WifeCount));
  Icon->sprite = cell.Icon->sprite;
  Icon->SetNativeSize();
  if (cell.WifeCount <= 0) Silhouette(*Icon);
  const std::string story = cell.ThisConfig ? cell.ThisConfig->text2 : "";
  GameUtil::SetActiveEx(*StoryTitle, !story.empty());
  SmallText->SetText(cell.ThisConfig ? cell.ThisConfig->text1 : "");
  StoryText->SetText(story);
  FitFrameToText(*StoryText, *content, kFitStory);
}

void WifeDisplayLayer::OnClose() { node().Destroy(); }

void WifeDisplayLayer::OnDestroy() { CardOpen() = false; }

void WifeDisplayLayer::Describe(Fields& fields) {
  fields.Part("Name", Name);
  fields.Part("Count", Count);
  fields.Part("SmallText", SmallText);
  fields.Part("StoryText", StoryText);
  fields.Part("Icon", Icon);
  fields.Part("StoryTitle", StoryTitle);
  fields.Part("content", content);
  fields.Action("OnClose", this, &WifeDisplayLayer::OnClose);
}

}  // namespace game
