#pragma once

#include <functional>

#include "framework/common.h"

namespace game {

// What the run asks of the game area's views and overlays. The panel fills it when it sets up the game
// area; an empty entry is skipped, and an empty animation counts as done at once.
struct IdiomChainGameViews {
  // The chain row.
  std::function<void(bool isStart)> setUpQuestion;
  std::function<void()> unSetUpQuestion;
  std::function<Task<>()> playEnterNextLevelAni;
  // The candidate grid.
  std::function<void()> setUpAnswer;
  std::function<void()> unSetUpAnswer;
  // The level counter.
  std::function<void()> refreshLevel;
  // The countdown label, given the run's whole time before its countdown starts.
  std::function<void(int seconds)> showTimeLeft;
  // The story picture.
  std::function<Task<>()> playStartLevelAni;
  std::function<Task<>()> playFinishOneLevelAni;
  std::function<Task<>()> playFinishAllLevel;
  std::function<Task<>()> playEndAni;
  // The overlays: hidden at once, and opened.
  std::function<void()> hideOverlays;
  std::function<void()> showQuit;
  std::function<void()> showTimeOver;
};

}  // namespace game
