/*
 * Measures the game's mix as a player would hear it. One test plays forty seconds of each boss's
 * last phase, with shots and hits on top, and checks the loudness and the peaks. The other finds
 * the loudest moment of the boss music in the presence band, then checks that two warning sounds
 * stand above it.
 */
#include <gtest/gtest.h>

#include "core/SoundPool.h"
#include "enemies/EnemyBase.h"
#include "platform/audio/Mixer.h"
#include "support/BossArena.h"
#include "support/Listening.h"

namespace {

constexpr int kLaserAim = 3;
constexpr double kCueSeconds = 0.2;

/// Where hearing is keenest, and a phone's speaker too.
constexpr char kPresence[] = "highpass 1000";

void PlayHit() { SoundPool::Instance->PlaySound("DamageSE", 0, 1.1f); }
void PlayLaserWarning() { SoundPool::Instance->PlaySoundID(kLaserAim); }

class BattleMix : public testing::TestWithParam<int> {};

TEST_P(BattleMix, TheLastPhaseNeitherClipsNorLeansOnTheLimiter) {
  constexpr int kFrames = 40 / Clock::kStep;
  constexpr int kFramesToAShot = 8;
  constexpr int kFramesToAHit = 150;
  BossArena arena(GetParam(), BossArena::Visit::Training);
  arena.AwaitBattle();
  while (arena.Boss->BossLifeGage > 0) arena.BreakGauge();

  Mixer& mixer = Mixer::Current();
  mixer.SetDeviceAttached(true);
  Wave heard{.Channels = Mixer::kChannels};
  for (int frame = 0; frame < kFrames; ++frame) {
    // Both sounds start on frame 0; after that a shot comes every 8 frames and a hit every 150.
    // They are started before the frame runs, so the slice heard below already holds them.
    if (frame % kFramesToAShot == 0) SoundPool::Instance->PlaySound("LightShot2");
    if (frame % kFramesToAHit == 0) PlayHit();
    arena.Run();
    heard.Add(Hear(mixer, Clock::kStep), heard.Frames());
  }
  const auto isLimited = [](float sample) { return std::abs(sample) > 0.97f; };
  // Without this lower bound a silent mix would pass the two checks that follow.
  EXPECT_GT(heard.Loudness(), -21) << "the music alone is this loud";
  EXPECT_LT(heard.Peak(), 1);
  EXPECT_LT(std::count_if(heard.Samples.begin(), heard.Samples.end(), isLimited), 40);
}

INSTANTIATE_TEST_SUITE_P(Areas, BattleMix, testing::Values(1, 2, 3, 4, 5), testing::PrintToStringParamName());

TEST(CueTest, AHitAndALaserWarningStandOverTheLoudestBossMusic) {
  TestGame game;
  float music = -100;
  for (const char* path : {"Sounds/BGM/BossMain", "Sounds/BGM/Last"}) {
    const Wave piece = Decode(path).Through(kPresence);
    // Windows of 0.2 seconds start every 0.1 seconds, so a loud moment cut by the edge of one lies
    // whole in its neighbour. The condition keeps each window inside the piece.
    for (double time = 0; Wave::FramesIn(time + kCueSeconds) < piece.Frames(); time += kCueSeconds / 2) {
      music = std::max(music, LevelOf(Excerpt(piece, time, kCueSeconds)));
    }
  }

  Mixer& mixer = Mixer::Current();
  mixer.SetDeviceAttached(true);
  // With the music turned down, the level measured below is that of the cue.
  Audio::SetParameter("bgm_volume", -80);
  for (const auto play : {PlayHit, PlayLaserWarning}) {
    // Two seconds are heard and dropped first, so that the cue before has time to die away.
    Hear(mixer, 2);
    play();
    const float cue = LevelOf(Hear(mixer, kCueSeconds).Through(kPresence));
    EXPECT_GT(cue, music + 2);
  }
}

}  // namespace
