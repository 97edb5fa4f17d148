#pragma once

#include <string_view>

/// How long a MIDI file and its bars last.
struct MidiTiming {
  double BarSeconds = 0;  ///< In the opening metre.
  double Seconds = 0;     ///< To the end of the last note, rounded up to a whole bar.
};

/// Reads a file as abc2midi writes it. Throws when its tempo changes, for then its bars have no one length.
MidiTiming ReadMidiTiming(std::string_view midi);
