/*
 * Formats a float to at most seven significant digits, without trailing zeros.
 */
#include "platform/Concat.h"

#include <array>
#include <cstdio>

void AppendText(std::string& text, float number) {
  std::array<char, 24> digits{};
  std::snprintf(digits.data(), digits.size(), "%.7g", static_cast<double>(number));
  text += digits.data();
}
