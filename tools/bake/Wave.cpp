/*
 * Edits interleaved float samples in memory and leaves filtering and encoding to the SoX program.
 * Through and SaveOgg both pass the samples to RunSox in a raw scratch file, and Through loads the
 * result back, so each call costs a process and a trip to disk. The loudness methods filter the
 * whole wave that way before they measure its power. Positions count frames, so an index into
 * Samples is the frame times Channels.
 */
#include "bake/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <numbers>
#include <numeric>
#include <sstream>

namespace {

// The weighting and the offset of ITU-R BS.1770.
constexpr char kEarWeighting[] = "highpass 38 0.5q treble 4 1500 0.707q";
constexpr float kLoudnessOffset = -0.691f;

/// The mean power of ear-weighted samples, summed over the channels, in LUFS.
float LoudnessOf(std::vector<float>::const_iterator first, std::vector<float>::const_iterator end, size_t frames) {
  const double energy = std::inner_product(first, end, first, 0.0);
  // Dividing by frames, not samples, adds up the channels' powers: the same signal in two channels
  // reads about 3 higher than in one. A power of 0.1 gives -10.691, and silence gives minus
  // infinity.
  return kLoudnessOffset + 10 * static_cast<float>(std::log10(energy / static_cast<double>(frames)));
}

// Half a cosine wave, level at both ends: 0, 0.5 and 1 at the start, middle and end. Rise and Fall
// add up to 1 at every point.
float Rise(float along) { return (1 - std::cos(along * std::numbers::pi_v<float>)) / 2; }
float Fall(float along) { return 1 - Rise(along); }

/// Gives a wave to SoX, whose noise and file serial numbers are made the same at every run.
void RunSox(const Wave& input, const std::vector<std::string>& output, const std::string& effects) {
  const ScratchFolder scratch;
  const Path raw = scratch / "input.f32";
  WriteFile(raw, {reinterpret_cast<const char*>(input.Samples.data()), input.Samples.size() * sizeof(float)});

  // Raw samples have no header, so the rate and channel count must stand before the file's name.
  std::vector<std::string> command{
      "sox", "-R", "-D", "-r", std::to_string(Wave::kRate), "-c", std::to_string(input.Channels), raw};
  command.insert(command.end(), output.begin(), output.end());
  std::istringstream words(effects);
  // Splits at white space only; quotes have no meaning here, so no argument of an effect can
  // contain a space.
  std::copy(std::istream_iterator<std::string>(words), {}, std::back_inserter(command));
  RunTool(command);
}

}  // namespace

size_t Wave::FramesIn(double seconds) { return std::llround(seconds * kRate); }

Wave Wave::Load(const Path& file, int channels) {
  const std::string bytes = ReadFile(file);
  if (bytes.empty()) throw std::runtime_error("no sound was made");
  Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
  std::memcpy(wave.Samples.data(), bytes.data(), wave.Samples.size() * sizeof(float));
  return wave;
}

void Wave::Add(const Wave& other, size_t start) {
  // Grows first, so that every index below exists; a start past the end leaves silence between.
  // Both waves need the same channel count, and sums may go beyond 1.
  Resize(std::max(Frames(), start + other.Frames()));
  for (size_t i = 0; i < other.Samples.size(); ++i) Samples[start * Channels + i] += other.Samples[i];
}

Wave Wave::SplitOff(size_t start) {
  // With a start past the end, this wave is padded up to it and the rest is empty.
  Resize(std::max(Frames(), start));
  Wave rest{Channels, {Samples.begin() + static_cast<std::ptrdiff_t>(start * Channels), Samples.end()}};
  Resize(start);
  return rest;
}

void Wave::Amplify(float decibels) {
  const float gain = std::pow(10.0f, decibels / 20);
  for (float& sample : Samples) sample *= gain;
}

float Wave::Peak() const {
  float peak = 0;
  for (const float sample : Samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Wave::Normalize(float decibels) {
  const float peak = Peak();
  if (peak == 0) throw std::runtime_error("the sound is silent");
  // A peak of 0.5 is about -6.02 dB, so a target of -1 amplifies by 5.02 dB, to about 0.891.
  Amplify(decibels - 20 * std::log10(peak));
}

void Wave::Shape(size_t first, size_t end, float (*gain)(float)) {
  for (size_t frame = first; frame < std::min(end, Frames()); ++frame) {
    // Progress runs to `end` even when the wave stops sooner. Over 4 frames it is 0, 0.25, 0.5 and
    // 0.75, never quite 1.
    const float factor = gain(static_cast<float>(frame - first) / static_cast<float>(end - first));
    for (int channel = 0; channel < Channels; ++channel) Samples[frame * Channels + channel] *= factor;
  }
}

void Wave::FadeIn(size_t frames) { Shape(0, frames, Rise); }

// The inner min keeps the unsigned subtraction from wrapping when the fade is longer than the
// wave.
void Wave::FadeOut(size_t frames) { Shape(Frames() - std::min(frames, Frames()), Frames(), Fall); }

Wave Wave::Through(const std::string& effects) const {
  const ScratchFolder scratch;
  const Path result = scratch / "result.f32";
  // The output options keep this wave's rate and channels whatever the effects do, as Load
  // expects; the length may change.
  RunSox(*this, {"-r", std::to_string(kRate), "-c", std::to_string(Channels), result}, effects);
  return Load(result, Channels);
}

float Wave::Loudness() const {
  const std::vector<float> heard = Through(kEarWeighting).Samples;
  return LoudnessOf(heard.begin(), heard.end(), Frames());
}

std::vector<float> Wave::Loudnesses(double stretch, double step) const {
  const std::vector<float> heard = Through(kEarWeighting).Samples;
  const size_t length = FramesIn(stretch);
  const size_t stride = FramesIn(step);
  std::vector<float> loudnesses;
  // Only whole stretches count: 1 second with stretches of 0.4 every 0.1 gives 7 values, and a
  // wave shorter than a stretch gives none. `step` must round to at least one frame for the loop
  // to advance.
  for (size_t start = 0; start + length <= Frames(); start += stride) {
    const auto first = heard.begin() + static_cast<std::ptrdiff_t>(start * Channels);
    loudnesses.push_back(LoudnessOf(first, first + static_cast<std::ptrdiff_t>(length * Channels), length));
  }
  return loudnesses;
}

void Wave::SaveOgg(const Path& file, int quality) const {
  if (Peak() > 1) throw std::runtime_error("the sound clips");
  RunSox(*this, {"-C", std::to_string(quality), "--comment", "", file}, "");
}
