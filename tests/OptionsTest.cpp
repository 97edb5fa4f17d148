/*
 * Tests Options::Parse on good command lines and on bad ones, which must throw
 * std::invalid_argument.
 */
#include <gmock/gmock.h>

#include "Options.h"

namespace {

using Words = std::vector<std::string_view>;

TEST(Options, ReadsTheModeAndTheWindow) {
  EXPECT_EQ(Options::Parse({}).Mode, MainManager::BuildMode::Release);
  const Options options = Options::Parse(Words{"--window", "540x960", "--mode", "trial"});
  EXPECT_EQ(options.Mode, MainManager::BuildMode::Trial);
  EXPECT_EQ(options.WindowSize, (Vec2{540, 960}));
}

TEST(Options, NamesWhatIsWrong) {
  // The word at fault stands last in each case, since the check below looks for words.back() in
  // the message. A lone "--mode" is itself at fault, for want of a value, and the last height is
  // more than 32 bits can hold.
  const std::vector<Words> cases{{"--fast"},
                                 {"--mode"},
                                 {"--mode", "demo"},
                                 {"--window", "540"},
                                 {"--window", "540x"},
                                 {"--window", "540x960px"},
                                 {"--window", "-540x960"},
                                 {"--window", "540x99999999999"}};
  for (const Words& words : cases) {
    EXPECT_THAT([&] { Options::Parse(words); },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(std::string(words.back()))));
  }
}

}  // namespace
