#include "core/WayOn.h"

#include "core/MainManager.h"
#include "core/SceneChangeEffect.h"
#include "platform/input/Input.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/CanvasGroup.h"
#include "player/PlayerBase.h"
#include "ui/MainUI.h"
#include "ui/RunEnd.h"
#include "ui/TierUIRoot.h"

namespace {

/// Real seconds with nothing to lead on before the last line does.
constexpr double kPatience = 3;

bool Contains(const Object& outer, const Object& inner) {
  for (const Object* at = &inner; at; at = at->Parent().Get()) {
    if (at == &outer) return true;
  }
  return false;
}

}  // namespace

void WayOn::OnCreate() { Instance.Claim(*this); }

void WayOn::WaitsWhileShown(const Component& window, Object& root, std::function<void()> close) {
  std::erase_if(Windows, [](const Window& each) { return !each.Owner || !each.Root; });
  Windows.push_back({window.Self(), root, std::move(close)});
}

bool WayOn::IsInPlay() {
  const MainManager& run = *MainManager::Instance;
  const PlayerBase& player = *PlayerBase::Instance;
  return run.b_ControllEnable && player.b_controll_enabled && !Time::IsStopped() && player.PlayerLife > 0 &&
         !SceneChangeEffect::Instance->IsCovering() && MainUI::Instance->MainCanvasGroup->Alpha == 1;
}

void WayOn::OnFrame() {
  Faults& faults = Faults::Current();
  if (faults.Count() != std::exchange(FaultsSeen, faults.Count())) {
    for (Ref<Object>& broken : faults.TakeBroken()) Broken.push_back(std::move(broken));
    if (!std::exchange(Watching, true)) IdleSince = Time::RealNow();
  }
  if (!Watching) return;
  if (IsInPlay()) {
    Watching = false;
    Broken.clear();
    return;
  }
  if (SomethingLeadsOn()) {
    IdleSince = Time::RealNow();
  } else if (Time::RealNow() - IdleSince >= kPatience) {
    Log::Debug("nothing leads the run on: the last line does");
    IdleSince = Time::RealNow();
    LeadOn();
  }
}

bool WayOn::SomethingLeadsOn() const {
  if (Holds > 0) return true;
  return std::any_of(Windows.begin(), Windows.end(), [this](const Window& window) {
    return window.Owner && window.Root && window.Root->IsActive() && IsTrusted(*window.Owner, *window.Root);
  });
}

/// A window whose code, or code around it, has faulted may no longer answer.
bool WayOn::IsTrusted(const Object& owner, const Object& root) const {
  return std::none_of(Broken.begin(), Broken.end(), [&](const Ref<Object>& broken) {
    return broken && (Contains(*broken, owner) || Contains(owner, *broken) || Contains(root, *broken) ||
                      Contains(*broken, root));
  });
}

void WayOn::LeadOn() {
  const PlayerBase& player = *PlayerBase::Instance;
  if (player.PlayerLife <= 0 || TierUIRoot::Instance->IsOwed()) return RunEnd::StartOver();

  const auto step = Faults::Current().StepByStep(*Instance, "leading the run on");
  for (const Window& window : Windows) {
    if (!window.Root || !window.Root->IsActive()) continue;
    if (window.Close) step(window.Close);
    step([&window] { window.Root->SetActive(false); });
  }
  step(MainManager::ReturnControl);
  step([] { Input::SetMultiTouch(true); });
}
