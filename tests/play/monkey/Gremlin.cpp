#include "play/monkey/Gremlin.h"

#include "platform/Concat.h"
#include "platform/scene/Component.h"
#include "platform/scene/Description.h"

namespace {

using enum FaultPlace::Kind;

/// Between a fault and the aim at the next: with the places that end before their site, one comes about every 10 to 30
/// seconds of play.
constexpr int kFewestFramesBetween = 10 * 60;
constexpr int kMostFramesBetween = 25 * 60;

/// The places that a fault may pass before the one that faults: a step seldom goes far in before it fails.
constexpr int kMostSitesPassed = 2;

/// Of the fallbacks that run, the share that meet a second fault.
constexpr int kOneFallbackIn = 3;

constexpr std::string_view kMark = "a fault made on purpose";

/// A fault as a scene is put together, or as a thing comes or goes, leaves it half made: that is no bug's fault that
/// a game can outlive. Such a step is spared even within a step or routine that has been picked.
bool IsPickable(const FaultPlace& place) {
  if (place.What != Step) return true;
  for (const std::string_view lifecycle : {"creation", "enabling", "disabling", "first frame", "destruction"}) {
    if (place.Name == lifecycle) return false;
  }
  return true;
}

std::string Describe(const FaultPlace& place) {
  if (place.What == Fallback) return "in a fallback";
  const std::string_view kind = place.What == Step ? "in the step" : place.What == Start ? "as it started, in" : "in";
  const std::string_view name = place.Name.empty() ? "a routine" : place.Name;
  const Object& object = place.Of->Self();
  const Ref<Object> parent = object.Parent();
  return Concat(kind, " '", name, "' of ", place.Of->Type().Name, " on ", parent ? parent->Name + "/" : "",
                object.Name);
}

}  // namespace

Gremlin::Gremlin(uint64_t seed) : Whim(seed) { RestUntilNext(); }

bool Gremlin::IsMade(std::string_view fault) { return fault.find(kMark) != std::string_view::npos; }

void Gremlin::AtFrame(uint64_t frame) {
  Frame = frame;
  SeenBefore = std::exchange(Seen, {});
  // An aim at one of the last frame's places missed them all.
  if (Aiming && Aiming->What != Start) Aiming.reset();
}

bool Gremlin::Spares(const FaultPlace& place) const { return !IsPickable(place); }

std::optional<int> Gremlin::Pick(const FaultPlace& place) {
  if (Spares(place)) return std::nullopt;
  const int index = Seen[static_cast<size_t>(place.What)]++;
  if (place.What == Fallback) {
    if (Whim.Below(kOneFallbackIn) > 0) return std::nullopt;
    PickedFallback = true;
  } else {
    if (Frame < Due) return std::nullopt;
    if (!Aiming) TakeAim();
    if (Aiming->What != place.What || index < Aiming->Index) return std::nullopt;
    PickedFallback = false;
  }
  Picked = Describe(place);
  return Whim.Int(0, kMostSitesPassed);
}

/// At the next start of a routine, or at any one of the frame's steps or resumptions, as many as the frame before had.
void Gremlin::TakeAim() {
  constexpr std::array kKinds{Step, Start, Resumption};
  const FaultPlace::Kind kind = kKinds[Whim.Below(kKinds.size())];
  const int index = kind == Start ? 0 : Whim.Below(SeenBefore[static_cast<size_t>(kind)]);
  // Those of this frame that have gone by already count toward the aim.
  Aiming = Aim{kind, Seen[static_cast<size_t>(kind)] + index};
}

void Gremlin::Missed() {
  // A place that ended before the site picked in it: aim again, at another.
  if (!PickedFallback) Aiming.reset();
}

std::string Gremlin::Made() {
  ++FaultsMade;
  if (PickedFallback) {
    ++InFallbacks;
  } else {
    RestUntilNext();
  }
  Latest = Concat("fault ", FaultsMade, " in frame ", Frame, ", ", Picked);
  return Concat(kMark, " (", FaultsMade, ")");
}

void Gremlin::RestUntilNext() {
  Aiming.reset();
  Due = Frame + static_cast<uint64_t>(Whim.Int(kFewestFramesBetween, kMostFramesBetween));
}
