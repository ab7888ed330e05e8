#pragma once

#include <string>

#include "content_builder/sounds/score.h"

namespace content {

// Plays the score into a MIDI file, with its ornaments and a player's unevenness, the same every time.
std::string Perform(const Score& score);

}  // namespace content
