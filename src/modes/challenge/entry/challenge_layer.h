#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "framework/windows/window.h"

namespace game {

class OnlyOneClickButton;
class TextEx;

// The daily challenge's door: whether today's challenge is shut, not begun, under way or solved; the start or
// the finished result; the rankings; and the player's own level, to make or to look at.
class ChallengeLayer : public WindowBaseWithGrayBg {
 public:
  static constexpr char kPath[] = "Challenge/ChallengeLayer";
  static constexpr char kCreateTipPath[] = "Challenge/CreateTipLayer";

  enum class ChallengeState { Invalide = -1, NotOpen = 0, NotStart = 1, Started = 2, Finished = 3 };

  static Task<> Show(std::any args = {});
  static std::string_view NameOf(ChallengeState state);

  Task<> OnShowAsync(std::any args) override;
  void OnStart() override;

  void OnClickChallenge();
  void OnClickRank();
  void OnClickCreate();
  void OnClickPreview();
  void Hide();

  void CheckState();
  void SetState(ChallengeState next);
  void ActiveMutexLabel(const Node& shown);
  void CheckMyGame();
  ChallengeState state() const { return state_; }

  void Describe(Fields& fields) override;

 private:
  Task<> StartChallenge(Ref<OnlyOneClickButton> sender);
  Task<> ShowFinish();
  Task<> checkChanllenge();
  Task<> OpenRank();
  Task<> OpenCreate();
  Task<> OpenPreview();

  Ref<OnlyOneClickButton> challengeBtn;
  Ref<Node> startLabel;
  Ref<Node> continueLabel;
  Ref<Node> finishLabel;
  Ref<Node> openNode;
  Ref<Node> lockNode;
  Ref<Node> createNode;
  Ref<Node> previewNode;
  Ref<TextEx> lockTimeLabel;
  std::vector<Ref<Node>> mutexLabels;
  ChallengeState state_ = ChallengeState::Invalide;
};

}  // namespace game
