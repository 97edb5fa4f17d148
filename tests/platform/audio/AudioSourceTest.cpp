#include <gtest/gtest.h>

#include "Tone.h"
#include "platform/audio/AudioSource.h"
#include "support/Sandbox.h"

namespace {

TEST(AudioSourceTest, ItsPositionRunsOnRealTimeWithNoDeviceAndEndsAtTheLength) {
  Sandbox box("Music: {AudioSource: {Group: Music}}");
  box.Run();
  const Ref<AudioSource> source = Scene::Root().Require<AudioSource>("Music");
  source->Clip = Tone(44100);
  Time::SetScale(0);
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

}  // namespace
