#pragma once

#include <cstdint>
#include <string>

#include "config/tables/conf_words.h"
#include "framework/common.h"
#include "framework/json/json_codecs.h"

namespace engine {
class Image;
}

namespace game {

class JudgeLayer;
class JudgeOpenState;
class TextEx;
class WordDetail;

// The notice: locked, no cases left today, or the reward waiting to be collected.
class JudgeCloseState : public Component {
 public:
  void UpdateInfo(std::string text);
  TextEx& TipText() const { return *TipText_; }
  void Describe(Fields& fields) override;

 private:
  Ref<TextEx> TipText_;
};

// The clock ran out: how far the player got and what is left today.
class JudgeTimeOver : public Component {
 public:
  void UpdateInfo(JudgeLayer& window);
  // Finishes the game as lost and lets the window choose again.
  void OnClickClose();
  void Describe(Fields& fields) override;

 private:
  Ref<TextEx> AnswerText, CountText;
  // The close button's two faces: nothing left today, or another game.
  Ref<Node> OK, Again;
  Ref<JudgeLayer> Fahter;
};

// A wrong pick: the idiom explained, then give up or watch a video to try the same question again with the
// clock where it stopped.
class JudgeErrorState : public Component {
 public:
  void UpdaetInfo(JudgeOpenState& panel, const ConfJudge& question, int64_t secondsLeft);
  void OnClickClose();
  Task<> OnClickContinue();

  int64_t leftTime() const { return leftTime_; }
  void Describe(Fields& fields) override;

 private:
  Ref<WordDetail> ThisWordDetail;
  Ref<JudgeOpenState> Fahter;
  int64_t leftTime_ = 0;
  bool watching_ = false;
};

// How many of the 21 are answered.
class JudgeBar : public Component {
 public:
  void UpdateInfo(bool isShowAnim);
  void Describe(Fields& fields) override;

 private:
  Ref<engine::Image> ThisSlider;
  Ref<TextEx> ProText;
};

}  // namespace game
