#pragma once

#include "platform/Log.h"
#include "platform/adverts/Adverts.h"
#include "platform/scene/Ref.h"

/// The one advert that the game offers.
namespace RewardedAdvert {

constexpr std::string_view kPlacement = "rewardedVideo";

inline bool IsReady() { return Adverts::IsReady(kPlacement); }

/// Shows it, and reports to the window's `HandleShowResult` if the window is still there by then.
template <class Window>
void Show(Window& window) {
  Adverts::Show(kPlacement, [waiting = Ref<Window>(window)](AdvertResult result) {
    using enum AdvertResult;
    Log::Debug(result == Finished ? "AdFinish" : result == Skipped ? "AdSkip" : "AdFailed");
    if (waiting) waiting->HandleShowResult(result);
  });
}

}  // namespace RewardedAdvert
