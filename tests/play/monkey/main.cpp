/*
 * Reads a seed, a number of frames and options, splits the frames into outings of equal length,
 * and has a `Troop` play them. It prints the totals and the speed, and exits with 0 if nothing
 * failed, 1 if something did, and 2 for bad arguments.
 */
#include <sched.h>

#include <chrono>
#include <cmath>
#include <iostream>
#include <string_view>

#include "play/ParseNumber.h"
#include "play/monkey/Troop.h"

namespace {

/// A long run is many outings with one seed after another, so that a fault is replayed from its own outing's start.
constexpr uint64_t kOutingFrames = 40000;

/// Even a short run sees every build mode.
constexpr uint64_t kFewestOutings = 3;

#ifdef __SANITIZE_ADDRESS__
constexpr std::string_view kReplay = "build/sanitize/tests/glimmerhaven_monkey";
#else
constexpr std::string_view kReplay = "./run monkey";
#endif

int Cores() {
  cpu_set_t cores;
  // Counts the cores that this process may run on, which can be fewer than the machine has.
  return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::optional<uint64_t>> numbers;
  std::optional<uint64_t> jobs = Cores();
  bool faults = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--faults") {
      faults = true;
    } else if (std::string_view(argv[i]) == "--jobs") {
      // `--jobs` as the last word leaves no number, which ends in the usage text.
      jobs = ++i < argc ? ParseNumber(argv[i]) : std::nullopt;
    } else {
      // A misspelt option lands here too, and as a third entry it fails the check below.
      numbers.push_back(ParseNumber(argv[i]));
    }
  }
  // Zero jobs must be refused: a troop without workers would play nothing and report no failures.
  if (numbers.size() != 2 || !numbers[0] || !numbers[1] || !jobs || *jobs == 0) {
    std::cerr << "usage: ./run monkey SEED FRAMES [--jobs N] [--faults]\n"
                 "  N is all the cores unless it is given; with --faults, a step of the game faults now and then\n";
    return 2;
  }

  const uint64_t wanted = *numbers[1];
  // For 100 frames, the length is 100 / 3 + 1 = 34, and 3 outings play 102. For 200000, it is
  // capped at 40000, and 5 outings play them. Even 0 frames give 3 outings of one frame.
  const uint64_t length = std::min(kOutingFrames, wanted / kFewestOutings + 1);
  const uint64_t outings = std::max(kFewestOutings, (wanted + length - 1) / length);
  const auto start = std::chrono::steady_clock::now();
  // The replay's frame count goes through the same division, so its first outing is at least as
  // long as the failed one: 3 * 34 = 102 gives 102 / 3 + 1 = 35.
  Troop troop(static_cast<int>(std::min<uint64_t>(*jobs, outings)), length, kFewestOutings * length,
              std::string(kReplay), faults);
  const Troop::Totals played = troop.Play(*numbers[0], outings);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::cout << played.Frames << " frames, " << played.MonkeyFrames << " of them with a monkey, in "
            << std::lround(seconds) << " s: " << std::lround(static_cast<double>(played.Frames) / seconds)
            << " frames a second; " << played.Failures << " failures";
  if (faults)
    std::cout << "; " << played.FaultsMade << " faults made, " << played.InFallbacks << " of them in a fallback";
  std::cout << "\n";
  return played.Failures == 0 ? 0 : 1;
}
