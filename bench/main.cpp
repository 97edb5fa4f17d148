/*
 * Runs the one benchmark named on the command line in this process, or all of them in turn, each
 * in a forked child, when no name is given. Exceptions become a message and a failing exit code.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "Benchmarks.h"

namespace {

struct Benchmark {
  std::string_view Name;
  void (*Measure)(Effort);
};

constexpr Benchmark kBenchmarks[] = {
    {"storm", MeasureBulletStorm}, {"playthrough", MeasurePlaythrough}, {"boss", MeasureBossFight},
    {"startup", MeasureStartUp},   {"floors", MeasureFloorBuilds},      {"memory", MeasureMemory},
};

int Run(const Benchmark& benchmark, Effort effort) {
  try {
    benchmark.Measure(effort);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "bench: " << benchmark.Name << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

/// Each has a process of its own, so that none finds the driver loaded or the heap grown by the one before.
int RunAll(Effort effort) {
  int result = EXIT_SUCCESS;
  for (const Benchmark& benchmark : kBenchmarks) {
    const pid_t child = fork();
    // The child returns through main with its own result, and so never goes on with the loop.
    if (child == 0) return Run(benchmark, effort);
    int status = 0;
    // A status other than zero covers a failing exit code as well as death by a signal. The
    // remaining benchmarks still run.
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0) result = EXIT_FAILURE;
  }
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> names(argv + 1, argv + argc);
  // Takes the flag out wherever it stands, so that only names are left to count.
  const Effort effort = std::erase(names, "--brief") > 0 ? Effort::Brief : Effort::Full;
  if (names.empty()) return RunAll(effort);
  for (const Benchmark& benchmark : kBenchmarks) {
    if (names.size() == 1 && names.front() == benchmark.Name) return Run(benchmark, effort);
  }
  std::cerr << "usage: ./run bench [--brief] [storm|playthrough|boss|startup|floors|memory]\n";
  return 2;
}
