/*
 * Turns saved values into text and back, with a CRC-32 of the body to reveal damage. Both
 * directions build the checksum line with the same function, so any change to it makes existing
 * saves unreadable.
 */
#include "platform/prefs/SaveFormat.h"

#include <cstdint>
#include <cstring>
#include <sstream>

namespace {

constexpr std::string_view kChecksumLabel = "checksum ";

std::uint32_t Crc32(std::string_view bytes) {
  constexpr std::uint32_t kPolynomial = 0xedb88320;
  std::uint32_t crc = ~0u;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
  }
  return ~crc;
}

std::string ChecksumLine(std::string_view body) {
  return std::string(kChecksumLabel) + std::to_string(Crc32(body)) + '\n';
}

// Floats are saved as their bits, which neither rounding nor a locale can change.
template <class To, class From>
To SameBits(From from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace

std::string EncodeSave(const SavedValues& values) {
  std::string body;
  for (const auto& [key, value] : values) {
    const float* real = std::get_if<float>(&value);
    body += real ? "float " + std::to_string(SameBits<int>(*real)) : "int " + std::to_string(std::get<int>(value));
    body += ' ' + key + '\n';
  }
  return body + ChecksumLine(body);
}

std::optional<SavedValues> DecodeSave(std::string_view text) {
  // The last label counts, since a key may contain the same word. Without a label `rfind` gives
  // npos, the body is the whole text, and the empty rest fails the comparison.
  const std::string_view body = text.substr(0, text.rfind(kChecksumLabel));
  if (text.substr(body.size()) != ChecksumLine(body)) return std::nullopt;

  SavedValues values;
  std::istringstream lines{std::string(body)};
  std::string type;
  std::string key;
  int number = 0;
  // `ignore` drops the one space before the key, so a key may contain spaces but no line break.
  while (lines >> type >> number && std::getline(lines.ignore(), key)) {
    values[key] = type == "float" ? SavedValue(SameBits<float>(number)) : SavedValue(number);
  }
  return values;
}
