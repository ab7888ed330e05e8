/*
 * Writes the count and stretches its background to fit the number of digits.
 */
#include "puzzle/level/hint_count.h"

#include <string>

#include "engine/scene/fields.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(HintCount);

void HintCount::SetCount(int count) {
  const std::string digits = std::to_string(count);
  // With the default sizes a count of 7 gives a width of 35 and 12 gives 45.
  bgRect->SetSize(
      {static_cast<float>(baseSize + static_cast<int>(digits.size()) * stepSize), bgRect->size().y});
  label->SetText(digits);
}

void HintCount::Describe(Fields& fields) {
  fields.Value("baseSize", baseSize);
  fields.Value("stepSize", stepSize);
  fields.Part("bgRect", bgRect);
  fields.Part("label", label);
}

}  // namespace game
