/*
 * Plays effects and music through the two sound pools of a running game and listens by looking at
 * their sources. Effects are judged by how many sound objects are active, music by the clip,
 * volume and position of channel 0. The music case is one long sequence: each step starts from the
 * track that the step before left playing.
 */
#include <gmock/gmock.h>

#include "core/BGMPool.h"
#include "core/SoundPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundClip.h"
#include "support/TestGame.h"

namespace {

int PlayingEffects() {
  // Sound objects stay in the pool when they end and are switched off, so the active ones are
  // counted, not the children.
  const auto& sounds = SoundPool::Instance->Self().Children();
  return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [](Object* sound) { return sound->IsActive(); }));
}

/// The name of what channel 0's main source lets be heard.
std::string Heard() {
  const AudioSource& main = *BGMPool::Instance->BGMSourceList[0];
  // A clip that is set but still at position 0, or at volume 0, counts as unheard.
  return main.Clip && main.Volume() > 0 && main.PlayPosition() > 0 ? main.Clip->Name() : "";
}

TEST(SoundPool, OneClipDoesNotPileUpAndEndsOnRealTime) {
  TestGame game;
  SoundPool& pool = *SoundPool::Instance;
  Time::SetScale(0);
  pool.PlaySound("BigExplosion1");
  // The same clip asked for again in the same frame adds no second sound; two frames later it
  // does.
  pool.PlaySound("BigExplosion1");
  EXPECT_EQ(PlayingEffects(), 1);
  game.Run(2);
  pool.PlaySound("BigExplosion1");
  EXPECT_EQ(PlayingEffects(), 2);
  game.Run(2);
  // The last argument makes this the single sound of its clip, ending the two before it. Its
  // volume is 1 - 0.4 = 0.6.
  const Ref<Object> single = pool.PlaySound("BigExplosion1", -0.4f, 1, true);
  EXPECT_EQ(PlayingEffects(), 1);
  EXPECT_FLOAT_EQ(single->Get<AudioSource>()->Volume(), 0.6f);
  game.RunSeconds(pool.ClipNamed("BigExplosion1")->Length() + 0.05f);
  EXPECT_EQ(PlayingEffects(), 0);
}

TEST(SoundPool, EffectsAreFadedAndStoppedByNameAndPlayAgainAfterAReset) {
  TestGame game;
  SoundPool& pool = *SoundPool::Instance;
  const Ref<AudioSource> blast = pool.PlaySound("BigExplosion1")->Get<AudioSource>();
  pool.PlaySoundID(3);
  pool.FeadOutSE("BigExplosion1");
  game.Run(10);
  // Ten frames of fading take 0.1 off, about 0.01 a frame.
  EXPECT_NEAR(blast->Volume(), 0.9f, 0.001f);
  // The sound begun by id 3 goes by this name. The fading blast must go on, which leaves one.
  pool.StopSE("LaserAim");
  EXPECT_EQ(PlayingEffects(), 1);
  pool.StopAllSE();
  EXPECT_EQ(PlayingEffects(), 0);

  pool.ResetPool();
  game.Run();
  pool.PlaySound("BigExplosion1");
  pool.PlaySoundID(3);
  EXPECT_EQ(PlayingEffects(), 2);
}

TEST(SoundPool, AMissingSoundIsSilenceAndALogLine) {
  TestGame game;
  SoundPool::Instance->PlaySound("Nothing");
  // Ids beyond the end and below zero must both be caught before they are used as an index.
  SoundPool::Instance->PlaySoundID(6);
  SoundPool::Instance->PlaySoundID(-1);
  game.Run();
  EXPECT_THAT(game.Faults,
              testing::ElementsAre("SEパスが正しくない : Nothing", "SEのIDがおかしい", "SEのIDがおかしい"));
  EXPECT_EQ(PlayingEffects(), 0);
}

TEST(BGMPool, ATrackFollowsItsIntroAndSwitchesByTheChannelsState) {
  TestGame game;
  BGMPool& music = *BGMPool::Instance;
  ASSERT_TRUE(game.RunUntil([] { return Heard() == "Home_Main"; }, 60));
  const AudioSource& intro = *music.IntroBGMSourceList[0];
  EXPECT_FLOAT_EQ(intro.PlayPosition(), intro.Clip->Length());
  EXPECT_EQ(game.Logged("Audio_PreLoad -End-"), 1);

  // Two seconds of play make a restart visible, as the position would fall below 2.
  game.RunSeconds(2);
  music.BGMStart("Home_Main");
  game.Run();
  EXPECT_GT(music.BGMSourceList[0]->PlayPosition(), 2) << "the same track plays on";

  music.BGMStart("Area1");
  game.RunSeconds(0.9f);
  EXPECT_EQ(Heard(), "") << "another is a second's silence away";
  game.RunSeconds(0.2f);
  EXPECT_EQ(Heard(), "Area1");

  // The fade loses 0.2 of the volume a second, so it lasts 1 / 0.2 = 5 seconds. Area1 is still
  // heard at 4.8, and Area4 at 5.2.
  music.AllBGMEnd(true, 0.2f);
  music.BGMStart("Area4");
  game.RunSeconds(4.8f);
  EXPECT_EQ(Heard(), "Area1") << "a fade is allowed to finish";
  game.RunSeconds(0.4f);
  EXPECT_EQ(Heard(), "Area4");

  music.AllBGMEnd(false, 0);
  music.BGMStart("Last");
  game.Run(2);
  EXPECT_EQ(Heard(), "Last");

  // The fade-out at 10 a second takes 0.1 seconds. The remaining second of fading in at 0.5 brings
  // the volume to 0.5.
  music.BGMEnd(0, true, 10);
  music.BGMStart("Area1", 0, true, 0.5f);
  game.RunSeconds(1.1f);
  EXPECT_EQ(Heard(), "Area1");
  EXPECT_NEAR(music.BGMSourceList[0]->Volume(), 0.5f, 0.05f) << "half way through its fade-in";
}

}  // namespace
