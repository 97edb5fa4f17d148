/*
 * Counts each thread's allocations by replacing the global operator new, and supplies the
 * printing, the median and the peak memory that the benchmarks report.
 */
#include "Instruments.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <new>

namespace {

// Stays at zero in a build with the address sanitizer, where the counting operator is left out.
thread_local uint64_t allocations = 0;

}  // namespace

// The sanitizer has an allocator of its own.
#ifndef __SANITIZE_ADDRESS__
void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

uint64_t AllocationCount() { return allocations; }

void PrintFigure(std::string_view name, double value, int decimals) {
  std::cout << name << ' ' << std::fixed << std::setprecision(decimals) << value << std::endl;
}

// Sorts its own copy. An even number of samples gives the upper of the middle two, so 1, 2, 3, 4
// yields 3, and an empty list throws.
double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples.at(samples.size() / 2);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this figure in kilobytes.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}
