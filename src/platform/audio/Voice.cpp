/*
 * Adds one playing of a clip to a mix buffer. The place in the clip is worked out from the mixer's
 * clock at each call, while the gain and the reader carry over between calls.
 */
#include "platform/audio/Voice.h"

#include "platform/math/Scalar.h"

namespace {

constexpr float kGainStep = 1.0f / 256;  // from full to silent in 6 ms
constexpr float kSampleScale = 1.0f / 32768;

}  // namespace

double Voice::PositionAt(std::int64_t time) const {
  const double played = static_cast<double>(std::max<std::int64_t>(time - Start, 0)) * Step;
  return Loop ? std::fmod(played, Clip->FrameCount()) : played;
}

// A loop's position stays below the clip's length, so a loop ends only by stopping, once `MixInto`
// has brought the gain to 0.
bool Voice::HasEndedAt(std::int64_t time) const {
  return (Stopping && Gain == 0) || PositionAt(time) >= Clip->FrameCount();
}

void Voice::MixInto(std::span<float> samples, std::int64_t time, float groupGain) {
  if (!Clip->HasArrived()) return;
  const float target = Stopping ? 0 : Volume * groupGain;
  // A voice that has not begun takes its gain at once, so its opening is not faded in.
  if (time <= Start) Gain = target;
  if (!Reader) Reader.emplace(*Clip);

  const int length = Clip->FrameCount();
  double position = PositionAt(time);
  // A start 3 frames after `time` gives sample 6, as left and right alternate.
  for (std::int64_t i = std::max<std::int64_t>(Start - time, 0) * 2; i < std::ssize(samples); i += 2) {
    if (position >= length) {
      if (!Loop) return;
      position = std::fmod(position, length);
    }
    const int index = static_cast<int>(position);
    const auto blend = static_cast<float>(position - index);
    const SoundFrame from = Reader->At(index);
    const bool between = blend > 0 && (Loop || index + 1 < length);
    const SoundFrame to = between ? Reader->At((index + 1) % length) : from;

    Gain = MoveToward(Gain, target, kGainStep);
    samples[i] += Lerp(from.Left, to.Left, blend) * kSampleScale * Gain;
    samples[i + 1] += Lerp(from.Right, to.Right, blend) * kSampleScale * Gain;
    position += Step;
  }
}
