/*
 * Shows the whole text of one story, using the config row and banner of the cell that opened it.
 * OnShowAsync checks its argument first and closes the window when no filled cell came with it.
 * Otherwise it sets the texts, fits the frame to the fable and zooms in; the fit measures the
 * label, so the text must be set before it.
 */
#include "rewards/collection/stories/idiom_story_layer.h"

#include "config/config_mgr.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "rewards/collection/chips/chip_data.h"
#include "rewards/collection/stories/idiom_story_cell.h"
#include "ui_toolkit/effects/zoom_in.h"
#include "ui_toolkit/panels/fit_to_text.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kZoomFrom = 0.6f;
// The scroll is as long as its fable: from its top, the fable begins at 524; under it, the lower roller and a
// margin.
constexpr TextFit kFitStory{.above = 524, .below = 100, .mostFrame = 1060};

}  // namespace

REGISTER_COMPONENT(IdiomStoryLayer);

Task<> IdiomStoryLayer::OnShowAsync(std::any args) {
  // The pointer form of any_cast gives null for another type instead of throwing. The reference
  // may also be empty, or its cell not filled yet.
  const Ref<IdiomStoryCell>* given = std::any_cast<Ref<IdiomStoryCell>>(&args);
  if (!given || !*given || !(*given)->ThisConf()) {
    LogWarning("The story reader was opened without a story");
    node().Destroy();
    co_return;
  }
  const IdiomStoryCell& cell = **given;
  const ConfStory& story = *cell.ThisConf();
  // Slots beyond the story's last character are blanked.
  for (size_t i = 0; i < words.size(); ++i) words[i]->SetText(i < story.word.size() ? story.word[i] : "");
  StoryBG->sprite = cell.banner();
  Story->SetText(story.text);
  FitFrameToText(*Story, *content, kFitStory);
  co_await ZoomIn(*content, kZoomFrom);
}

void IdiomStoryLayer::OnClickClose() {
  // Closing the reader drops the new-chip marks too, as closing the collection does, but leaves
  // the red dot to that window.
  ChipData::Instance().CleanNewGotChip();
  node().Destroy();
}

void IdiomStoryLayer::Describe(Fields& fields) {
  fields.Value("words", words);
  fields.Part("Story", Story);
  fields.Part("StoryBG", StoryBG);
  fields.Part("content", content);
  fields.Action("OnClickClose", this, &IdiomStoryLayer::OnClickClose);
}

}  // namespace game
