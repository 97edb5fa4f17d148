#pragma once

#include <string_view>

/// The part of the mix that a sound belongs to; each has its own volume parameter.
enum class AudioGroup { Music, Effects };

namespace Audio {

/// Seconds of sound mixed so far: the clock of scheduled starts. A double, to stay exact to the sample for days.
double Clock();

/// Sets "bgm_volume" or "se_volume". At +20 dB, where both start, a clip is as loud as it was recorded.
void SetParameter(std::string_view name, float decibels);
float Parameter(std::string_view name);

}  // namespace Audio
