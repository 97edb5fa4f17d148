#include "bake/MidiTiming.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr size_t kChunkNameSize = 4;
constexpr unsigned kNoteOff = 0x80;
constexpr unsigned kProgramChange = 0xc0;
constexpr unsigned kMeta = 0xff;
constexpr unsigned kTempo = 0x51;
constexpr unsigned kMetre = 0x58;
constexpr double kMicrosecond = 1e-6;

/// Takes big-endian values off the front of some bytes.
struct Reader {
  std::string_view Bytes;

  Reader Take(size_t size) {
    if (size > Bytes.size()) throw std::runtime_error("the MIDI file is cut short");
    const Reader front{Bytes.substr(0, size)};
    Bytes.remove_prefix(size);
    return front;
  }

  unsigned Number(size_t size) {
    unsigned value = 0;
    for (const unsigned char byte : Take(size).Bytes) value = value << 8 | byte;
    return value;
  }

  /// Seven bits to a byte, the eighth saying that more follow.
  unsigned VariableNumber() {
    for (unsigned value = 0;;) {
      const unsigned byte = Number(1);
      value = value << 7 | (byte & 0x7f);
      if (byte < 0x80) return value;
    }
  }

  Reader Chunk() {
    Take(kChunkNameSize);
    return Take(Number(4));
  }
};

/// What the tracks say of time.
struct Clock {
  unsigned QuarterMicroseconds = 0;
  double QuartersInBar = 0;
  unsigned LastTick = 0;

  void ReadMeta(unsigned kind, Reader data) {
    if (kind == kTempo) {
      if (QuarterMicroseconds != 0) throw std::runtime_error("a score must keep to one tempo");
      QuarterMicroseconds = data.Number(3);
    } else if (kind == kMetre && QuartersInBar == 0) {
      const unsigned beats = data.Number(1);
      QuartersInBar = beats * 4 / std::exp2(data.Number(1));
    }
  }

  void ReadTrack(Reader track) {
    for (unsigned tick = 0; !track.Bytes.empty();) {
      tick += track.VariableNumber();
      const unsigned status = track.Number(1);
      if (status == kMeta) {
        const unsigned kind = track.Number(1);
        ReadMeta(kind, track.Take(track.VariableNumber()));
        continue;
      }
      const unsigned message = status & 0xf0;
      track.Take(message == kProgramChange ? 1 : 2);
      if (message == kNoteOff) LastTick = std::max(LastTick, tick);
    }
  }
};

}  // namespace

MidiTiming ReadMidiTiming(std::string_view midi) {
  Reader file{midi};
  Reader header = file.Chunk();
  header.Take(4);  // the format and the number of tracks
  const double ticksInQuarter = header.Number(2);

  Clock clock;
  while (!file.Bytes.empty()) clock.ReadTrack(file.Chunk());

  // The notes of a chord are spread over a few ticks, which may reach just past the last bar line.
  constexpr double kSpreadQuarters = 0.25;
  const double bars = std::ceil((clock.LastTick / ticksInQuarter - kSpreadQuarters) / clock.QuartersInBar);
  const double barSeconds = clock.QuartersInBar * clock.QuarterMicroseconds * kMicrosecond;
  return {barSeconds, bars * barSeconds};
}
