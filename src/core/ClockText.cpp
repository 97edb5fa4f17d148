#include "core/ClockText.h"

#include <cmath>

#include "platform/Concat.h"

namespace {

std::string TwoDigits(long number) { return Concat(number < 10 ? "0" : "", number); }

}  // namespace

std::string ClockText(float seconds, std::string_view afterMinutes, std::string_view afterSeconds) {
  // Rounded before it is split, so that the seconds never read 60.
  const long hundredths = std::lround(static_cast<double>(seconds) * 100);
  return Concat(TwoDigits(hundredths / 6000), afterMinutes, TwoDigits(hundredths / 100 % 60), ".",
                TwoDigits(hundredths % 100), afterSeconds);
}
