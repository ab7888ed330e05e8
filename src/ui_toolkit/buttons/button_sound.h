#pragma once

#include <string>

#include "framework/common.h"

namespace game {

// The click that a button makes. The empty name is silence.
struct ButtonSound {
  std::string name = "common";

  void Play() const;
  // As the attribute "sound", which must name a sound that exists.
  void Describe(Fields& fields);
};

}  // namespace game
