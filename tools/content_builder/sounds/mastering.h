#pragma once

#include <span>
#include <vector>

#include "engine/audio/mp3_decoder.h"

namespace content {

using Recording = std::vector<engine::StereoSample>;

float Peak(std::span<const engine::StereoSample> samples);
// In LUFS (ITU-R BS.1770, without its gate), over the loudest stretch of that many seconds.
double Loudness(const Recording& recording, double seconds);

// Both bring the recording to `loudness`, or as near as leaves its peaks some room.

// Cuts the silence before it and fades it out once it has died away, or by `maxSeconds` at the latest.
Recording MasterEffect(Recording recording, double maxSeconds, double loudness);
// Lays whatever rings on after `seconds` over the start, as it would sound the second time round.
Recording MasterLoop(Recording recording, double seconds, double loudness);

}  // namespace content
