#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/tables/conf_words.h"
#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "framework/common.h"
#include "framework/json/json_codecs.h"

namespace engine {
class Image;
class LayoutGroup;
}  // namespace engine

namespace game {

class TextEx;

// One character of the idiom on screen. Each animation stops the tile's last one first, so two never fight.
class JudgeTile : public Component {
 public:
  // The blank one shows nothing until the answer.
  void UpdateInfo(const std::string& character, bool isEmpty);
  // Turns it over: the true character, on the right face.
  void UpdateInfo();
  void playAppearAnim();
  void PlayCorrectAnim();
  // The wrong face, shaking; with a character, that one is shown as the wrong pick.
  void PlayErrorAnim(const std::string& errorWord);
  void playDisappearAnim();
  void SaveDefaultPos();

  const std::string& Result() const { return Result_; }
  bool isAnswer() const { return isAnswer_; }
  void Describe(Fields& fields) override;

 private:
  void Restart(Sequence sequence);
  void Rest();
  void Settle();

  Ref<engine::Image> TileImage;
  Ref<TextEx> TileText;
  SpritePtr CorrectSprite, ErrorSprite, ResetSprite;
  std::string Result_;
  bool isAnswer_ = false;
  Tween seq;
  float DefaultX = 0, DefaultY = 0;
};

// The idiom of the question as four tiles in a row, the disputed one blank.
class JudgetAllTiles : public Component {
 public:
  void UpdateInfo(const ConfJudge& question);
  void ShowResult(bool bCorrect);
  void DisappearAnim();

  const std::vector<Ref<JudgeTile>>& AllTiles() const { return AllTiles_; }
  void Describe(Fields& fields) override;

 private:
  void MakeTiles();

  Ref<engine::LayoutGroup> ThisHorLayout;
  Ref<JudgeTile> Template;
  std::vector<Ref<JudgeTile>> AllTiles_;
  std::optional<ConfJudge> question;
};

}  // namespace game
