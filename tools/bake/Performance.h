#pragma once

#include "bake/MidiTiming.h"
#include "bake/Wave.h"

/// A score as the sound font plays it.
struct Performance {
  Wave Sound;  ///< Stereo; it rings on past the last bar.
  MidiTiming Timing;
};

/// Plays a score in ABC notation. A warning about the score is thrown as an error, since it means a wrong note.
Performance Perform(std::string_view score);
