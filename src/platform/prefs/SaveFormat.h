#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using SavedValue = std::variant<int, float>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// One line for each value, "int 3 Key" or "float <its bits> Key", then a line with a checksum of all before it.
std::string EncodeSave(const SavedValues& values);

/// Nothing when the text is cut off or damaged.
std::optional<SavedValues> DecodeSave(std::string_view text);
