/*
 * Plays one seeded run to its end, prints its figures and exits with 0 for success, 1 for a
 * failure or 2 for wrong arguments.
 */
#include <iostream>

#include "play/ParseNumber.h"
#include "play/Playthrough.h"

int main(int argc, char** argv) {
  const std::optional<uint64_t> seed = argc == 3 ? ParseNumber(argv[1]) : std::nullopt;
  const std::optional<Road> road = argc == 3 ? Playthrough::RoadNamed(argv[2]) : std::nullopt;
  if (!seed || !road) {
    std::cerr << "usage: ./run playthrough SEED true-ending|bad-ending|trial\n";
    return 2;
  }

  Playthrough run(*seed, *road);
  try {
    while (run.Step()) continue;
  } catch (const std::exception& error) {
    // An exception counts as a failure, and the figures are still printed.
    run.Failure = error.what();
  }
  run.Figures.Print(std::cout);
  if (run.Failure.empty()) return 0;
  std::cerr << "Failed: " << run.Failure << '\n';
  return 1;
}
