#include <gmock/gmock.h>

#include "bake/Bake.h"
#include "bake/Steps.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Bakes one source from nothing, and returns its Ogg file.
std::string BakeSound(const Path& name, std::string_view text) {
  const ScratchFolder folder;
  WriteFile(folder / "content" / name, text);
  Bake bake(folder / "content", folder / "out", folder / "cache");
  BakeEffects(bake);
  BakeMusic(bake);
  return ReadFile((folder / "out" / name).replace_extension(".ogg"));
}

TEST(SoundBakeTest, ARecipeGivesTheSameBytesEveryTime) {
  constexpr char kRecipe[] = "length 0.2\nsynth 0 0.01 0.1 0 pinknoise : lowpass 900\nnotes 0 0 0.2 -3 46 d5 a9\n";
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
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { BakeSound(each.File, each.Text); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(each.File), HasSubstr(each.Complaint))));
  }
}

}  // namespace
