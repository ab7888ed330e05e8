#pragma once

#include <optional>
#include <string>

#include "engine/layout/layout.h"
#include "framework/common.h"

namespace engine {
class Animator;
}

namespace game {
class TextEx;
}

namespace game {

// One side of the duel: the character standing there, the speech bubble, the small bubbles of the characters
// recited or placed, the taunt and the fall into the water.
class PoemRole : public Component {
 public:
  // Replaces the character; none shows while `figure` is missing.
  void SetRole(const LayoutPtr& figure, std::optional<float> scale = std::nullopt);
  void ShowDialog(std::string text);
  Task<> ShowAnswer(std::string text, bool isLeft);
  Task<> PlayAbuseAndSmileAni();
  Task<> PlayDropAni(Vec2 targetPos, float targetRotation);

  // The splash is the duel area's, which both sides share.
  void SetSplash(engine::Animator* splash);
  bool hasCharacter() const { return static_cast<bool>(character_); }
  engine::Animator* role() const { return role_.get(); }
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  Task<> CalmDown();
  Task<> DryOff(Vec2 splashAt);
  void Play(std::string_view clip, int times) const;

  Ref<Node> groupDialogBox;
  Ref<TextEx> labelDialogBox;
  Ref<Node> answerBubble;
  Ref<Node> groupAnswerBox;
  Ref<Node> roleContent;
  Ref<engine::Animator> aniAbuse;
  Ref<engine::Animator> aniDrop;
  Ref<Node> character_;
  Ref<engine::Animator> role_;
};

}  // namespace game
