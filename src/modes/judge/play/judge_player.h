#pragma once

#include <string>
#include <vector>

#include "framework/common.h"

namespace engine {
class Animator;
}

namespace game {

// The judge behind the bench, who is promoted every three right answers: each grade is a figure of its own
// with the same bones and clips.
class JudgePlayer : public Component {
 public:
  void UpdateInfo(int level);

  engine::Animator& PlayerAnim() const { return *PlayerAnim_; }
  int level() const { return level_; }
  void Describe(Fields& fields) override;

 private:
  Ref<engine::Animator> PlayerAnim_;
  // The grades' figures by name, "judge_tex" first and then "judge_tex_2" on.
  std::vector<std::string> PlayerLevels;
  std::string folder_ = "Figures/judge";
  int level_ = 1;
};

}  // namespace game
