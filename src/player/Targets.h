#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/scene/Object.h"

/// The tags of what can be aimed at and hit, in the order in which they are searched.
constexpr std::array<std::string_view, 2> kTargetTags{"ActiveEnemy", "BossParts"};

inline bool IsTarget(const Object& object) {
  return std::any_of(kTargetTags.begin(), kTargetTags.end(), [&](std::string_view tag) { return object.HasTag(tag); });
}
