#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Vec2.h"

/// A surface on which a frame loads all that it shows, while painting it costs next to nothing on the light path.
constexpr Vec2 kPinhole{1, 1};

/// One line of the output: the name, a space and the value.
void PrintFigure(std::string_view name, double value, int decimals = 0);

/// How long some work takes by the clock on the wall, in milliseconds.
double MillisecondsOf(auto&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples);

/// How often this thread has called `operator new`.
uint64_t AllocationCount();

/// The most memory that the process has had resident so far.
double PeakMegabytes();
