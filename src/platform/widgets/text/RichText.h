#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

/// One character of a text, with the colour of the innermost tag around it.
struct RichChar {
  char32_t Code = 0;
  std::optional<Color> Tag;
};

/// Decodes UTF-8 with `<color=#rrggbb>...</color>` tags into `out`. A tag that the end of the text cuts off is hidden,
/// so that a text can be typed out byte by byte; any other `<` is an ordinary character.
void ParseRichText(std::string_view text, std::vector<RichChar>& out);
