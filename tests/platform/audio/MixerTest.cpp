/*
 * Renders known sine tones through the mixer and compares the samples with the same sine worked
 * out by formula. Pull() drives the mixer as a device would and goes on from where the last pull
 * stopped, so the order of pulls is part of each test. A gap, a slipped frame or a wrong speed
 * puts the wave out of phase and shows as a large error.
 */
#include <gtest/gtest.h>

#include "Tone.h"
#include "platform/audio/Mixer.h"
#include "platform/math/Scalar.h"

namespace {

constexpr int kSecond = Mixer::kSampleRate;
// A whole number of periods, so that the sine runs on unbroken when a loop starts again: at 44,100
// frames a second, 220,640 frames or 11,032 periods.
constexpr int kStreamedFrames = 5 * kSecond + 7 * kTonePeriod;

// Above the codec's error, and well below the 0.15 that a slip of one frame makes.
constexpr float kTolerance = 0.05f;

/// The left channel, pulled in blocks that line up with nothing.
std::vector<float> Pull(Mixer& mixer, int frames) {
  constexpr int kBlock = 487;
  std::vector<float> left;
  while (std::ssize(left) < frames) {
    // Left and right samples alternate, hence twice the frames. A pull of 2000 frames takes four
    // blocks of 487 and one of 52.
    std::vector<float> block(std::min(kBlock, frames - static_cast<int>(left.size())) * 2);
    mixer.Render(block);
    for (std::size_t i = 0; i < block.size(); i += 2) left.push_back(block[i]);
  }
  return left;
}

float LargestErrorFromTone(std::span<const float> samples, double pitch = 1) {
  double largest = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double phase = 2 * std::numbers::pi * static_cast<double>(i) * pitch / kTonePeriod;
    largest = std::max(largest, std::abs(samples[i] - kToneLevel * std::sin(phase)));
  }
  return static_cast<float>(largest);
}

float Peak(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(MixerTest, AnIntroRunsIntoItsLoopAndTheLoopIntoItselfWithoutAGap) {
  const auto intro = Tone(661 * kTonePeriod);
  const auto loop = Tone(kStreamedFrames);
  Mixer mixer;
  // Thirty hours is 108,000 seconds, where a float moves in steps of 1/128 second, or about 345
  // frames. The start times below need a double to stay exact to the frame.
  mixer.Advance(30 * 3600);
  const double start = mixer.Clock() + 100.0 / kSecond;
  mixer.Play({.Clip = intro, .StartTime = start});
  mixer.Play({.Clip = loop, .Loop = true, .StartTime = start + intro->Length()});

  EXPECT_EQ(Peak(Pull(mixer, 100)), 0);
  EXPECT_LT(LargestErrorFromTone(Pull(mixer, 11 * kSecond)), kTolerance);
}

TEST(MixerTest, PitchChangesTheToneAndHowLongItLasts) {
  for (const int frames : {kSecond, kStreamedFrames}) {
    const auto clip = Tone(frames);
    for (const float pitch : {0.7f, 2.0f}) {
      Mixer mixer;
      const Mixer::VoiceId voice = mixer.Play({.Clip = clip, .Pitch = pitch});
      const auto heard = static_cast<int>(static_cast<float>(frames) / pitch);
      EXPECT_LT(LargestErrorFromTone(Pull(mixer, heard - 2), pitch), kTolerance) << frames << " at " << pitch;
      EXPECT_TRUE(mixer.Position(voice));
      // Two frames before the expected end the voice still plays, and two frames after it the
      // voice is gone.
      Pull(mixer, 4);
      EXPECT_FALSE(mixer.Position(voice));
    }
  }
}

TEST(MixerTest, VolumesMultiplyAndTheLimiterHoldsAPileUp) {
  const auto clip = Tone(kSecond);
  Mixer mixer;
  mixer.SetGroupVolume(AudioGroup::Music, 0);
  mixer.Play({.Clip = clip, .Group = AudioGroup::Music, .Volume = 0.5f});
  // 0.5 * 0.5 * 0.1 makes a peak of 0.025, so a group volume of 0 does not mute the music.
  EXPECT_NEAR(Peak(Pull(mixer, 2000)), kToneLevel * 0.5f * 0.1f, 0.002f);

  for (int i = 0; i < 10; ++i) mixer.Play({.Clip = clip});
  EXPECT_NEAR(Peak(Pull(mixer, 2000)), 0.98f, 0.001f);
}

TEST(MixerTest, AStoppedSoundFadesInsteadOfClicking) {
  Mixer mixer;
  const Mixer::VoiceId voice = mixer.Play({.Clip = Tone(kSecond)});
  // A quarter period past a whole one leaves the sine at its crest of 0.5, where a sudden cut
  // would be the loudest click.
  Pull(mixer, 100 * kTonePeriod + kTonePeriod / 4);
  mixer.Stop(voice);
  EXPECT_NEAR(Pull(mixer, 300).front(), kToneLevel, kTolerance);
  EXPECT_EQ(Peak(Pull(mixer, 100)), 0);
  EXPECT_FALSE(mixer.Position(voice));
}

TEST(MixerTest, OnlyOneOfFrameTimeAndTheDeviceMovesTheClock) {
  Mixer mixer;
  const Mixer::VoiceId voice = mixer.Play({.Clip = Tone(kSecond), .Loop = true});
  // 90 frames make 1.5 seconds, which in a loop of one second is position 0.5.
  for (int frame = 0; frame < 90; ++frame) mixer.Advance(1.0f / 60);
  EXPECT_EQ(mixer.Position(voice), 0.5f);

  mixer.SetDeviceAttached(true);
  mixer.Advance(0.25f);
  mixer.SetLoop(voice, false);
  EXPECT_EQ(mixer.Position(voice), 0.5f);
  Pull(mixer, kSecond / 2);
  EXPECT_FALSE(mixer.Position(voice));
}

TEST(SoundClipTest, ACutOffFileIsRefused) {
  const std::string ogg = ToneOgg(1234);
  EXPECT_EQ(SoundClip("Whole", ogg).FrameCount(), 1234);
  for (std::size_t size = 0; size < ogg.size(); size += 37) {
    EXPECT_THROW(SoundClip("Cut", ogg.substr(0, size)), std::runtime_error) << size;
  }
}

}  // namespace
