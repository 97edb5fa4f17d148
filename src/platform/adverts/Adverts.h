#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/Service.h"

enum class AdvertResult { Finished, Skipped, Failed };

using AdvertCallback = std::function<void(AdvertResult)>;

/// A source of rewarded adverts.
class AdvertProvider {
 public:
  virtual ~AdvertProvider() = default;

  /// Whether the device can reach the provider at all.
  virtual bool IsReachable() const = 0;
  virtual bool IsReady(std::string_view placement) const = 0;

  /// Calls `done` once, on the game's thread, unless the scene is loaded anew first.
  virtual void Show(std::string_view placement, AdvertCallback done) = 0;
};

/// Holds the provider in use: the game's own card, until a host or a test puts another in its place.
struct AdvertService : Service<AdvertService> {
  AdvertService();

  std::unique_ptr<AdvertProvider> Provider;
};

namespace Adverts {

inline bool IsReachable() { return AdvertService::Current().Provider->IsReachable(); }
inline bool IsReady(std::string_view placement) { return AdvertService::Current().Provider->IsReady(placement); }

inline void Show(std::string_view placement, AdvertCallback done) {
  AdvertService::Current().Provider->Show(placement, std::move(done));
}

}  // namespace Adverts
