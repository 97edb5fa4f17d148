#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

/// A whole number from the command line, or nothing if the text is anything else.
inline std::optional<uint64_t> ParseNumber(std::string_view text) {
  uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}
