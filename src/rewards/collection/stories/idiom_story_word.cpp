/*
 * Draws one character slot of a story from its chip count, its new-chip mark and the finished flag
 * that IdiomStoryCell passes in.
 */
#include "rewards/collection/stories/idiom_story_word.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "rewards/collection/chips/chip_data.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(IdiomStoryWord);

void IdiomStoryWord::UpdateInfo(int sid, int position, const std::string& character, bool storyFinished) {
  const ChipData& chips = ChipData::Instance();
  wordCount_ = chips.getChipCnt(sid, position);
  // A finished story opens the slot even when its chip count is zero.
  isHave_ = wordCount_ > 0 || storyFinished;
  BG->sprite = isHave_ ? OpenSprite : CloseSprite;
  Count->SetActive(isHave_ && wordCount_ > 1);
  // The badge counts the spares: three chips show +2. With one or none it is hidden and its old
  // text stays.
  if (wordCount_ > 1) CountText->SetText("+" + std::to_string(wordCount_ - 1));
  // Position 3 of story 12 asks for chip 123.
  RedPoint->SetActive(isHave_ && chips.isNewGotChip(sid * 10 + position));
  Word->SetText(character);
}

void IdiomStoryWord::Describe(Fields& fields) {
  fields.Part("Word", Word);
  fields.Part("RedPoint", RedPoint);
  fields.Part("Count", Count);
  fields.Part("CountText", CountText);
  fields.Part("BG", BG);
  fields.Value("OpenSprite", OpenSprite);
  fields.Value("CloseSprite", CloseSprite);
}

}  // namespace game
