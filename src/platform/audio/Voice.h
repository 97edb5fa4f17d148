#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/audio/Audio.h"
#include "platform/audio/ClipReader.h"

/// One playing of a clip inside the mixer. Times are in frames of the mixer's clock.
struct Voice {
  Asset<SoundClip> Clip;
  AudioGroup Group = AudioGroup::Effects;
  float Volume = 1;
  bool Loop = false;
  std::int64_t Start = 0;
  double Step = 1;  ///< Frames of the clip for each frame of the mix.

  std::uint64_t Id = 0;
  bool Stopping = false;
  float Gain = 0;  ///< Glides toward what the volumes ask for, since a jump would click.
  std::optional<ClipReader> Reader;

  /// The place in the clip, in its own frames; 0 before the start.
  double PositionAt(std::int64_t time) const;

  bool HasEndedAt(std::int64_t time) const;

  /// Adds the sound from `time` on to interleaved stereo samples.
  void MixInto(std::span<float> samples, std::int64_t time, float groupGain);
};
