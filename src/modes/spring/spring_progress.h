#pragma once

#include <optional>
#include <string>

#include "config/online_records.h"
#include "framework/json/json_codecs.h"

namespace game {

// Where the player stands in the phase of the spring event that runs: what it is called, how far along it
// is, and whether it is the beast's phase (else the firecrackers'). None outside the two phases.
struct SpringProgress {
  bool nianPhase = true;
  std::string name;
  int value = 0;
  int max = 0;

  // From 0 to 1; a phase without a goal counts as done.
  float Fraction() const;
};

std::optional<SpringProgress> SpringProgressOf(SpringState state, const ConfTheSpring& conf, int nianProgress,
                                               int fireProgress);

// The event panel's rules text for the phase.
struct SpringRules {
  std::string title;
  std::string content;
};
SpringRules SpringRulesOf(bool nianPhase);

// "活动倒计时：dd天HH小时mm分"
std::string SpringCountdown(int64_t seconds);

}  // namespace game
