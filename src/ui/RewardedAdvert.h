#pragma once

#include <memory>

#include "core/WayOn.h"
#include "platform/Log.h"
#include "platform/adverts/Adverts.h"
#include "platform/scene/Ref.h"

/// The one advert that the game offers.
namespace RewardedAdvert {

constexpr std::string_view kPlacement = "rewardedVideo";

inline bool IsReady() { return Adverts::IsReady(kPlacement); }

/// A player may watch it for this many seconds before the game takes it to have gone astray.
constexpr double kLongestAdvert = 120;

/// Shows it, and reports to the window's `HandleShowResult` if the window is still there by then. Until then the
/// advert leads the run on.
template <class Window>
void Show(Window& window) {
  const auto watching = std::make_shared<WayOn::Hold>("an advert", kLongestAdvert);
  Adverts::Show(kPlacement, [waiting = Ref<Window>(window), watching](AdvertResult result) {
    using enum AdvertResult;
    Log::Debug(result == Finished ? "AdFinish" : result == Skipped ? "AdSkip" : "AdFailed");
    if (waiting) waiting->HandleShowResult(result);
  });
}

}  // namespace RewardedAdvert
