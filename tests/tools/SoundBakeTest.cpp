/*
 * Bakes sound recipes and scores from text and checks the Ogg files or the complaints. Each bake
 * has folders of its own, so no result can come from an earlier one. Loudness is measured on the
 * file as decoded by sox, and so includes what the encoding does.
 */
#include <gmock/gmock.h>

#include "bake/Bake.h"
#include "bake/Steps.h"
#include "bake/Wave.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Bakes one source from nothing, and returns its Ogg file.
std::string BakeSound(const Path& name, std::string_view text) {
  const ScratchFolder folder;
  WriteFile(folder / "content" / name, text);
  Bake bake(folder / "content", folder / "out", folder / "cache");
  // Both steps run whatever the source is, so one helper serves recipes and scores alike.
  BakeEffects(bake);
  BakeMusic(bake);
  return ReadFile((folder / "out" / name).replace_extension(".ogg"));
}

/// A baked Ogg file, read back.
Wave Decoded(std::string_view ogg) {
  const ScratchFolder folder;
  WriteFile(folder / "piece.ogg", ogg);
  // Raw floats carry no header, so the rate and channels asked for here must match what Load
  // assumes.
  RunTool(
      {"sox", folder / "piece.ogg", "-t", "f32", "-r", std::to_string(Wave::kRate), "-c", "2", folder / "piece.f32"});
  return Wave::Load(folder / "piece.f32", 2);
}

TEST(SoundBakeTest, ARecipeGivesTheSameBytesEveryTime) {
  constexpr char kRecipe[] = "length 0.2\nsynth 0 0.01 0.1 0 pinknoise : lowpass 900\nnotes 0 0 0.2 -3 46 d5 a9\n";
  // Noise is random by nature, so equal bytes show that it is made the same way each time.
  // Comparing inside EXPECT_TRUE keeps a failure from printing whole Ogg files.
  EXPECT_TRUE(BakeSound("Puff.sound", kRecipe) == BakeSound("Puff.sound", kRecipe));
}

TEST(SoundBakeTest, AFaultySourceStopsTheBakeAndIsNamed) {
  const std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
  const struct {
    std::string File, Text, Complaint;
  } cases[] = {
      {"Typo.sound", "length 1\nsinth 0 0 1 0 sine 440", "line 2: unknown keyword"},
      {"Short.sound", "length 1\nsynth 0 0 sine 440", "line 2: a number is missing"},
      {"Filter.sound", "length 1\nsynth 0 0 1 0 sine 440 : lowpas 100", "sox failed"},
      {"Empty.sound", "length 1", "silent"},
      {"Loud.sound", "length 1\npeak 3\nsynth 0 0 1 0 sine 440", "clips"},
      {"Limping.abc", tune + "CDEF | GAB | c4 |\n", "Warning"},
      {"Hurried.abc", tune + "CDEF | [Q:1/4=140] c4 |\n", "one tempo"},
      {"Boastful.abc", "%%bake louder much\n" + tune + "CDEF | c4 |\n", "a number of decibels"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { BakeSound(each.File, each.Text); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(each.File), HasSubstr(each.Complaint))));
  }
}

TEST(SoundBakeTest, AScoreMayAskToStandAboveTheOthers) {
  const std::string tune = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF | GABc |\n";
  const float usual = Decoded(BakeSound("Tune.abc", tune)).Loudness();
  const float louder = Decoded(BakeSound("Tune.abc", "%%bake louder 2\n" + tune)).Loudness();
  // The scores differ only in the directive, so the gap is the 2 decibels asked for, give or take
  // the encoding.
  EXPECT_NEAR(louder - usual, 2, 0.2);
}

}  // namespace
