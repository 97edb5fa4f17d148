/*
 * Joins pieces in argument order, with the overload of AppendText chosen by each piece's type.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>

inline void AppendText(std::string& text, std::string_view piece) { text += piece; }
// Character and bool values count as integral too: 'A' is written as 65, true as 1.
inline void AppendText(std::string& text, std::integral auto number) { text += std::to_string(number); }

/// Writes the short decimal form: 35, 1.5, 0.25.
void AppendText(std::string& text, float number);

/// Joins texts and numbers.
std::string Concat(const auto&... pieces) {
  std::string text;
  (AppendText(text, pieces), ...);
  return text;
}
