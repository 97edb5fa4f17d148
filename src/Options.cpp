/*
 * Turns the command line's words into Options in one pass from left to right. The first word that
 * does not fit throws, with a message for the user, so a caller never gets a half-read result.
 */
#include "Options.h"

#include <charconv>
#include <stdexcept>

#include "platform/Concat.h"

namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

MainManager::BuildMode ParseMode(std::string_view text) {
  if (text == "release") return MainManager::BuildMode::Release;
  if (text == "develop") return MainManager::BuildMode::Develop;
  if (text == "trial") return MainManager::BuildMode::Trial;
  throw std::invalid_argument(Concat("--mode is release, develop or trial, not '", text, "'"));
}

// The whole text must be a number, so "540px" fails because the reading stops at the p. Empty text
// and numbers too large for an int leave `side` at 0, which the lower bound turns away.
std::optional<float> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, side).ptr != end || side < kSmallestSide || side > kLargestSide) return {};
  return static_cast<float>(side);
}

Vec2 ParseSize(std::string_view text) {
  // Splits at the first x. In "540x960x2" the height is then "960x2", which ParseSide refuses.
  if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
    const std::optional<float> width = ParseSide(text.substr(0, cross));
    const std::optional<float> height = ParseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw std::invalid_argument(Concat("--window is a size such as 540x960, each side from ", kSmallestSide, " to ",
                                     kLargestSide, ", not '", text, "'"));
}

}  // namespace

const char* const Options::kHelp = R"(Usage: glimmerhaven [options]

A one-finger action shooter. The left mouse button is the finger.

  --mode MODE    release (the default), develop (with developer tools) or trial (the demo edition)
  --window WxH   the window's size, such as 540x960; by default it fits the desktop
  --version      print the version
  --help         print this
)";

Options Options::Parse(std::span<const std::string_view> words) {
  Options options;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string_view option = words[i];
    // Moves the loop's own index on, so that the value is not read as an option next. It takes
    // whatever follows: in "--window --help" the second word is a bad size, not a call for help.
    const auto takeValue = [&] {
      if (++i == words.size()) throw std::invalid_argument(Concat(option, " needs a value"));
      return words[i];
    };
    if (option == "--mode") {
      options.Mode = ParseMode(takeValue());
    } else if (option == "--window") {
      options.WindowSize = ParseSize(takeValue());
    } else if (option == "--help") {
      // Reading goes on after this, so a bad word further along still throws.
      options.ShowHelp = true;
    } else if (option == "--version") {
      options.ShowVersion = true;
    } else {
      throw std::invalid_argument(Concat("unknown option '", option, "'; --help lists them"));
    }
  }
  return options;
}
