/*
 * Tests judge sound through these helpers: samples come from a running mixer or a baked clip, and
 * a stretch can be cut out and measured.
 */
#include "support/Listening.h"

#include <cmath>
#include <numeric>

#include "platform/audio/Mixer.h"
#include "platform/resources/Resources.h"

Wave Hear(Mixer& mixer, double seconds) {
  Wave wave{.Channels = Mixer::kChannels};
  wave.Resize(Wave::FramesIn(seconds));
  mixer.Render(wave.Samples);
  return wave;
}

Wave Decode(std::string_view path) {
  // Divides clip samples down to the mixer's kind of float: 16384 becomes 0.5.
  constexpr float kFullScale = 32768;
  const Asset<SoundClip> clip = Resources::Load<SoundClip>(path);
  if (!clip) throw std::runtime_error(std::string(path) + " is missing");
  ClipReader reader(*clip);
  Wave wave{.Channels = 2};
  for (int index = 0; index < clip->FrameCount(); ++index) {
    const SoundFrame frame = reader.At(index);
    wave.Samples.push_back(frame.Left / kFullScale);
    wave.Samples.push_back(frame.Right / kFullScale);
  }
  return wave;
}

Wave Excerpt(const Wave& wave, double start, double seconds) {
  const auto at = [&](double time) {
    // Times past the end stop at the last frame, so an excerpt can come out short or empty.
    return wave.Samples.begin() + std::min(Wave::FramesIn(time), wave.Frames()) * wave.Channels;
  };
  return {wave.Channels, {at(start), at(start + seconds)}};
}

float LevelOf(const Wave& wave) {
  const double energy = std::inner_product(wave.Samples.begin(), wave.Samples.end(), wave.Samples.begin(), 0.0);
  // Energy is a sum of squares, hence 10 and not 20: a steady 0.5 gives 0.25, about -6 dB.
  return 10 * std::log10(energy / wave.Samples.size());
}
