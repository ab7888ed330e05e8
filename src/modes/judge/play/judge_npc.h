#pragma once

#include <string>

#include "framework/common.h"

namespace engine {
class Animator;
}

namespace game {

class JudgeOpenState;
class TextEx;

// One claimant's place: the wife standing there, her speech bubble with the character she claims, and the
// verdict that throws out an impostor.
class JudgeNPC : public Component {
 public:
  // Puts a new wife here; with the tween she slides in from the side. Not awaited: she comes when loaded.
  void UpdateInfo(int wifeID, bool isShowTween);
  void ShowQuestion(JudgeOpenState& panel, const std::string& word);
  // Closes the bubble; taps stop at once.
  void HideAnswer(bool isShowTween);
  void PlayIdle();
  void UpdateFace(bool happy);
  // The verdict: she leaves the place at once and flies off spinning.
  void PlayBeDivorce();
  void ClearNPC();
  void OnClickThis();

  bool HasNPC() const { return static_cast<bool>(NPC); }
  bool IsLeft() const { return IsLeft_; }
  bool canClick() const { return canClick_; }
  const std::string& Word() const { return Word_; }
  int WifeID() const { return WifeID_; }
  void Describe(Fields& fields) override;

 private:
  Task<> LoadWife(int wifeID, bool isShowTween);
  Routine KickOut(Ref<Node> leaving);
  Node* StandingWife() const;
  void OnDisable() override;

  bool IsLeft_ = false;
  Ref<TextEx> ShowText;
  Ref<Node> WordTrans;
  Ref<engine::Animator> Divorce;
  // Where the wife stands; the bubble and the verdict are drawn over her.
  Ref<Node> Stand;
  Ref<engine::Animator> NPC;
  Ref<Node> leaving_;
  Ref<JudgeOpenState> Father;
  std::string Word_;
  int WifeID_ = 0;
  bool canClick_ = false;
  int loading_ = 0;
};

}  // namespace game
