#include <iostream>

#include "play/ParseNumber.h"
#include "play/monkey/Outing.h"

namespace {

/// A long run is many outings with one seed after another, so that a fault is replayed from its own outing's start.
constexpr uint64_t kOutingFrames = 40000;

/// Even a short run sees every build mode.
constexpr uint64_t kFewestOutings = 3;

}  // namespace

int main(int argc, char** argv) {
  const std::optional<uint64_t> firstSeed = argc == 3 ? ParseNumber(argv[1]) : std::nullopt;
  const std::optional<uint64_t> wanted = argc == 3 ? ParseNumber(argv[2]) : std::nullopt;
  if (!firstSeed || !wanted) {
    std::cerr << "usage: ./run monkey SEED FRAMES\n";
    return 2;
  }

  const uint64_t length = std::min(kOutingFrames, *wanted / kFewestOutings + 1);
  uint64_t frames = 0;
  uint64_t monkeyFrames = 0;
  int failures = 0;
  for (uint64_t seed = *firstSeed; frames < *wanted || seed - *firstSeed < kFewestOutings; ++seed) {
    // Flushed, so that a crash leaves its seed behind.
    std::cout << "seed " << seed << ": " << std::flush;
    Outing outing(seed);
    try {
      outing.Play(length);
      std::cout << "sound after " << outing.Frames << " frames\n";
    } catch (const std::exception& error) {
      ++failures;
      std::cout << "FAILED in frame " << outing.Frames << " (" << Outing::Whereabouts() << "): " << error.what()
                << "\n  last presses:";
      for (const std::string& press : outing.Presses) std::cout << ' ' << press;
      std::cout << "\n  to replay: ./run monkey " << seed << ' ' << kFewestOutings * length << '\n';
    }
    frames += std::max<uint64_t>(outing.Frames, 1);
    monkeyFrames += outing.MonkeyFrames;
  }
  std::cout << frames << " frames, " << monkeyFrames << " of them with a monkey; " << failures << " failures\n";
  return failures == 0 ? 0 : 1;
}
