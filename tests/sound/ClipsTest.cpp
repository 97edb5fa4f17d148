#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/resources/Resources.h"
#include "support/Listening.h"
#include "support/TestGame.h"

namespace {

struct Piece {
  const char* Loop;
  const char* Intro;
  int BeatsInBar;
  double Tempo;
};

constexpr Piece kPieces[] = {
    {"Home_Main", "Home_Intro", 4, 84},    {"Area1", nullptr, 4, 112}, {"Area2_Main", "Area2_Intro", 4, 126},
    {"Area3_Main", "Area3_Intro", 3, 120}, {"Area4", nullptr, 4, 144}, {"BossMain", "BossIntro", 4, 168},
    {"Last", nullptr, 4, 168.75},
};

/// A phone's own speaker, which gives little below 500 Hz: a fourth-order Butterworth high-pass.
constexpr char kPhoneSpeaker[] = "highpass 500 0.5412q highpass 500 1.3066q";

Wave Music(const std::string& name) { return Decode("Sounds/BGM/" + name); }
double SecondsOf(const Wave& wave) { return static_cast<double>(wave.Frames()) / Wave::kRate; }

/// The sharpest bend of the waveform; a click is a bend unlike those around it.
float SharpestBend(const Wave& wave) {
  const std::vector<float>& samples = wave.Samples;
  const size_t frame = wave.Channels;
  float sharpest = 0;
  for (size_t i = 2 * frame; i < samples.size(); ++i) {
    sharpest = std::max(sharpest, std::abs(samples[i] - 2 * samples[i - frame] + samples[i - 2 * frame]));
  }
  return sharpest;
}

void ExpectSeamless(const Wave& from, const Wave& into) {
  constexpr double kSide = 0.25;
  constexpr float kCodecError = 0.005f;
  const Wave before = Excerpt(from, SecondsOf(from) - kSide, kSide);
  const Wave after = Excerpt(into, 0, kSide);
  Wave joined = before;
  joined.Add(after, before.Frames());
  const auto around = [&](double reach) { return Excerpt(joined, kSide - reach, 2 * reach); };

  // The codec's small errors on the two sides are unrelated, so even a perfect cut bends a little.
  const float usual = std::max(SharpestBend(before), SharpestBend(Excerpt(after, 0, 0.005)));
  EXPECT_LT(SharpestBend(around(0.0001)), usual + kCodecError) << "a click";
  EXPECT_GT(LevelOf(Excerpt(joined, kSide - 0.005, 0.005)), LevelOf(before) - 10) << "a gap before the join";
  EXPECT_GT(LevelOf(Excerpt(joined, kSide, 0.005)), LevelOf(before) - 10) << "a gap after the join";
}

/// A fight hears its loop wrap several times: the seconds around the wrap may thin out, but never fall away.
void ExpectNoLullAtTheWrap(const Wave& loop) {
  constexpr double kSide = 6;
  constexpr double kStretch = 3;
  constexpr float kDeepestLull = 6;
  Wave around = Excerpt(loop, SecondsOf(loop) - kSide, kSide);
  around.Add(Excerpt(loop, 0, kSide), around.Frames());
  float quietest = 0;
  for (double start = 0; start + kStretch <= 2 * kSide; start += 0.5) {
    quietest = std::min(quietest, LevelOf(Excerpt(around, start, kStretch)));
  }
  EXPECT_GT(quietest, LevelOf(loop) - kDeepestLull);
}

void ExpectWholeBars(const Wave& clip, const Piece& piece) {
  const double beats = SecondsOf(clip) * piece.Tempo / 60;
  EXPECT_NEAR(std::remainder(beats, piece.BeatsInBar), 0, 0.001);
}

/// How much softer a clip sounds on a phone's speaker than in full range, in decibels.
float LossOnAPhone(const Wave& wave) { return wave.Loudness() - wave.Through(kPhoneSpeaker).Loudness(); }

/// How far a clip's octave around 4 kHz lies under its octave around 1 kHz, in decibels: how little it glitters.
float DullnessOf(const Wave& wave) {
  return LevelOf(wave.Through("sinc 707-1414")) - LevelOf(wave.Through("sinc 2828-5657"));
}

/// An effect as the game usually plays it: some are baked slowed, to be played faster.
Wave Effect(const std::string& name) {
  const std::string recipe =
      ReadFile(std::filesystem::path(SOURCE_FOLDER) / "../content/Sounds/SE" / (name + ".sound"));
  std::smatch pitch;
  const Wave baked = Decode("Sounds/SE/" + name);
  if (!std::regex_search(recipe, pitch, std::regex(R"((?:^|\n)pitch +([\d.]+))"))) return baked;
  return baked.Through("speed " + pitch[1].str());
}

float Median(std::vector<float> values) {
  std::ranges::sort(values);
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The first group of each match of a pattern in the game's code.
std::set<std::string> FoundInSources(const std::regex& pattern) {
  std::set<std::string> found;
  for (const auto& file : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER)) {
    if (file.path().extension() != ".cpp") continue;
    const std::string code = ReadFile(file);
    found.insert(std::sregex_token_iterator(code.begin(), code.end(), pattern, 1), {});
  }
  return found;
}

class ClipsTest : public testing::Test {
  TestGame Game;
};

TEST_F(ClipsTest, EverySoundThatTheCodeNamesIsThere) {
  const auto effects = FoundInSources(std::regex(R"re(Play\w*Sound\(\s*"(\w+)")re"));
  const auto music = FoundInSources(std::regex(R"re(BGMStart\(\s*"(\w+)")re"));
  ASSERT_THAT(effects, testing::Contains("DamageSE"));
  ASSERT_THAT(music, testing::Contains("Last"));
  for (const std::string& name : effects) EXPECT_TRUE(Resources::Load<SoundClip>("Sounds/SE/" + name)) << name;
  for (const std::string& name : music) EXPECT_TRUE(Resources::Load<SoundClip>("Sounds/BGM/" + name)) << name;
}

TEST_F(ClipsTest, EffectsStartAndEndInSilenceEvenWhenSlowedAndCutShort) {
  const std::map<std::string, double> slowest{{"Vanish1", 0.7}, {"ChargeMax", 0.7}, {"Explosion2", 0.8}};
  for (const auto& clip : Resources::LoadAll<SoundClip>("Sounds/SE")) {
    SCOPED_TRACE(clip->Name());
    const Wave effect = Decode("Sounds/SE/" + clip->Name());
    const double heard = SecondsOf(effect) * (slowest.contains(clip->Name()) ? slowest.at(clip->Name()) : 1);
    EXPECT_LT(std::abs(effect.Samples.front()), effect.Peak() / 20);
    EXPECT_LT(Excerpt(effect, heard - 0.001, 0.001).Peak(), 0.002f);
  }
}

TEST_F(ClipsTest, LoopsLastAMinuteInWholeBarsAndWrapWithoutASeamOrALull) {
  for (const Piece& piece : kPieces) {
    SCOPED_TRACE(piece.Loop);
    const Wave loop = Music(piece.Loop);
    EXPECT_GE(SecondsOf(loop), 60);
    ExpectWholeBars(loop, piece);
    ExpectSeamless(loop, loop);
    ExpectNoLullAtTheWrap(loop);
    if (!piece.Intro) continue;

    SCOPED_TRACE(piece.Intro);
    const Wave intro = Music(piece.Intro);
    ExpectWholeBars(intro, piece);
    ExpectSeamless(intro, loop);
  }
}

TEST_F(ClipsTest, AllPiecesAreWithinThreeDecibelsOfEachOther) {
  std::map<float, std::string> byLoudness;
  const auto clips = Resources::LoadAll<SoundClip>("Sounds/BGM");
  ASSERT_GE(clips.size(), 12u);
  for (const auto& clip : clips) byLoudness[Music(clip->Name()).Loudness()] = clip->Name();
  EXPECT_LT(byLoudness.rbegin()->first - byLoudness.begin()->first, 3) << testing::PrintToString(byLoudness);
}

TEST_F(ClipsTest, NothingFadesOnAPhoneSpeakerMoreThanTheMusicDoes) {
  // The music loses its bass there, and so may everything else, but no more than that and a little.
  constexpr float kAllowance = 4;
  std::map<std::string, float> losses;
  for (const auto& clip : Resources::LoadAll<SoundClip>("Sounds/BGM")) {
    losses["BGM/" + clip->Name()] = LossOnAPhone(Music(clip->Name()));
  }
  std::vector<float> pieces;
  for (const auto& [name, loss] : losses) pieces.push_back(loss);
  const float usual = Median(pieces);
  ASSERT_GT(usual, 0.5f) << "the filter takes nothing";

  for (const auto& clip : Resources::LoadAll<SoundClip>("Sounds/SE")) {
    losses["SE/" + clip->Name()] = LossOnAPhone(Effect(clip->Name()));
  }
  ASSERT_GE(losses.size(), 40u);
  for (const auto& [name, loss] : losses) EXPECT_LT(loss, usual + kAllowance) << name << " against " << usual;
}

TEST_F(ClipsTest, BossFightsNeverThinOutBelowAFloorEvenWhereTheyWrap) {
  // A fight hears its loop wrap more than once, and the bullets keep coming while the music catches its breath.
  constexpr double kStretch = 3;  // seconds, over which a listener judges how loud music is
  constexpr double kStep = 0.1;
  constexpr float kFloor = -25;  // LUFS, under five decibels below a fight's whole
  for (const char* name : {"BossMain", "Last"}) {
    SCOPED_TRACE(name);
    const Wave loop = Music(name);
    Wave wrapped = loop;
    wrapped.Add(Excerpt(loop, 0, kStretch), loop.Frames());
    const std::vector<float> loudnesses = wrapped.Loudnesses(kStretch, kStep);
    const auto quietest = std::ranges::min_element(loudnesses);
    EXPECT_GE(*quietest, kFloor) << "from " << kStep * static_cast<double>(quietest - loudnesses.begin()) << " s";
  }
}

TEST_F(ClipsTest, TheFrozenCathedralGlittersAtLeastAsMuchAsTheUsualPiece) {
  std::vector<float> others{DullnessOf(Music("Endroll"))};
  for (const Piece& piece : kPieces) {
    if (std::string_view(piece.Loop) != "Area3_Main") others.push_back(DullnessOf(Music(piece.Loop)));
  }
  EXPECT_LE(DullnessOf(Music("Area3_Main")), Median(others)) << testing::PrintToString(others);
}

TEST_F(ClipsTest, TheFinalBossEntersOnThreeAccentsOfTheMusic) {
  constexpr double kWindow = 0.08;
  constexpr double kEarly = 0.015;  // less than a frame
  const Wave last = Music("Last");
  for (const double moment : {5.7, 10.662, 11.02}) {
    const float before = LevelOf(Excerpt(last, moment - kEarly - kWindow, kWindow));
    EXPECT_GT(LevelOf(Excerpt(last, moment, kWindow)), before + 6) << moment;
  }
}

TEST_F(ClipsTest, TheStaffRollLastsAboutTwoMinutesAndDiesAway) {
  const Wave roll = Music("Endroll");
  EXPECT_NEAR(SecondsOf(roll), 120, 10);
  EXPECT_LT(Excerpt(roll, SecondsOf(roll) - 1, 1).Peak(), 0.001f);
}

}  // namespace
