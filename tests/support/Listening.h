#pragma once

#include <string_view>

#include "bake/Wave.h"

class Mixer;

/// The next stretch of a mixer's output.
Wave Hear(Mixer& mixer, double seconds);

/// A baked clip as the game decodes it. Needs an engine, for its resources.
Wave Decode(std::string_view path);

Wave Excerpt(const Wave& wave, double start, double seconds);

/// Root mean square, in decibels from full scale.
float LevelOf(const Wave& wave);
