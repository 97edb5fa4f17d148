/*
 * Checks that a sound's position moves on by itself, whether or not it can be heard. One test
 * plays a source with game time stopped, the other lets a mixer play a clip whose samples arrive
 * late.
 */
#include <gtest/gtest.h>

#include "Tone.h"
#include "bake/System.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "support/Sandbox.h"

namespace {

TEST(AudioSourceTest, ItsPositionRunsOnRealTimeWithNoDeviceAndEndsAtTheLength) {
  Sandbox box("Music: {AudioSource: {Group: Music}}");
  box.Run();
  const Ref<AudioSource> source = Scene::Root().Require<AudioSource>("Music");
  source->Clip = Tone(44100);
  Time::SetScale(0);
  // Starts 0.5 s ahead: after 15 frames it still waits at 0, and after 45, at 0.75 s, it has
  // played 0.25 s.
  source->PlayAt(Audio::Clock() + 0.5);
  box.Run(15);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->PlayPosition(), 0);
  box.Run(30);
  EXPECT_EQ(source->PlayPosition(), 0.25f);
  box.Run(100);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->PlayPosition(), 1);

  source->Play();
  box.Run();
  source->Self().SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->PlayPosition(), 0);
}

TEST(AudioSourceTest, AClipThatIsStillOnItsWayKeepsItsPlaceAndJoinsInThere) {
  constexpr int kSecond = Mixer::kSampleRate;
  const ScratchFolder content;
  // Only the length is there at first: six seconds of samples, then the rate.
  WriteFile(content / "Late.length", Concat(6 * kSecond, " ", kSecond));
  const ResourceCache cache(content / "");
  Mixer mixer;
  mixer.SetDeviceAttached(true);
  const auto peakOfNextSecond = [&] {
    std::vector<float> samples(kSecond * Mixer::kChannels);
    mixer.Render(samples);
    return *std::max_element(samples.begin(), samples.end());
  };

  const Mixer::VoiceId voice = mixer.Play({.Clip = Resources::Load<SoundClip>("Late")});
  EXPECT_EQ(peakOfNextSecond(), 0);
  EXPECT_EQ(mixer.Position(voice), 1);
  // The samples arrive after one silent second, and the sound joins in at second 1.
  WriteFile(content / "Late.ogg", ToneOgg(6 * kSecond));
  EXPECT_NEAR(peakOfNextSecond(), kToneLevel, 0.05f);
  EXPECT_EQ(mixer.Position(voice), 2);
}

}  // namespace
