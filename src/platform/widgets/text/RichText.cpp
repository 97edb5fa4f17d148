#include "platform/widgets/text/RichText.h"

#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace {

constexpr std::string_view kOpenTag = "<color=#";
constexpr std::string_view kCloseTag = "</color>";
constexpr size_t kMaxNesting = 8;

/// Compares as far as the shorter of the two goes, in any letter case.
bool BeginsLike(std::string_view text, std::string_view lowerTag) {
  const size_t length = std::min(text.size(), lowerTag.size());
  return std::equal(text.begin(), text.begin() + length, lowerTag.begin(),
                    [](unsigned char c, char lower) { return std::tolower(c) == lower; });
}

std::optional<Color> ParseHex(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  uint32_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  if (digits.size() == 6) value = value << 8 | 0xff;
  const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// The colour tags that are open at a point of the text.
class TagStack {
 public:
  std::optional<Color> Top() const {
    return Depth == 0 ? std::nullopt : std::optional(Colors[std::min(Depth, kMaxNesting) - 1]);
  }

  /// Takes a tag off the front of `text`, if there is one.
  bool Consume(std::string_view& text) {
    if (BeginsLike(text, kCloseTag)) {
      text.remove_prefix(std::min(text.size(), kCloseTag.size()));
      if (Depth > 0) --Depth;
      return true;
    }
    if (!BeginsLike(text, kOpenTag)) return false;

    const size_t end = text.find_first_not_of("0123456789abcdefABCDEF", kOpenTag.size());
    if (end == std::string_view::npos) {
      text = {};
      return true;
    }
    const std::optional<Color> color = ParseHex(text.substr(kOpenTag.size(), end - kOpenTag.size()));
    if (text[end] != '>' || !color) return false;
    if (Depth < kMaxNesting) Colors[Depth] = *color;
    ++Depth;
    text.remove_prefix(end + 1);
    return true;
  }

 private:
  std::array<Color, kMaxNesting> Colors;
  size_t Depth = 0;
};

/// Takes one character off the front of `text`. A byte that starts no whole character gives nothing.
std::optional<char32_t> ConsumeUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return std::nullopt;

  char32_t code = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xc0) != 0x80) return std::nullopt;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code;
}

}  // namespace

void ParseRichText(std::string_view text, std::vector<RichChar>& out) {
  out.clear();
  TagStack tags;
  while (!text.empty()) {
    if (tags.Consume(text)) continue;
    if (const std::optional<char32_t> code = ConsumeUtf8(text)) out.push_back({*code, tags.Top()});
  }
}
