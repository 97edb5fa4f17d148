#pragma once

#include <string>
#include <string_view>

/// The seconds at which a clock stops, so that its minutes keep to two digits.
constexpr float kLongestClock = 3599;

/// A time as "02:05.50", or with other marks after the minutes and the seconds, as in "02m05.50s".
std::string ClockText(float seconds, std::string_view afterMinutes = ":", std::string_view afterSeconds = "");
