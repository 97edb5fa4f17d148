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
#include "world/story/EventManager.h"

namespace {

/// Frames with nothing to lead on before the last line does.
constexpr uint64_t kPatience = 3 * 60;

/// Frames in play at the base after which the game is taken to have got over its faults: what a fault breaks in a
/// run can stop it further on.
constexpr uint64_t kSettling = 2 * 60;

/// Frames are counted, not seconds: a slow device's long frames pass more time than the game plays.
uint64_t Now() { return Clock::Current().Frame; }

bool Contains(const Object& outer, const Object& inner) {
  for (const Object* at = &inner; at; at = at->Parent().Get()) {
    if (at == &outer) return true;
  }
  return false;
}

}  // namespace

WayOn::Hold::Hold(std::string_view what, double seconds)
    : What(what), Until(Now() + static_cast<uint64_t>(seconds / Clock::kStep)) {
  Holds.push_back(this);
}

void WayOn::OnCreate() { Instance.Claim(*this); }

void WayOn::WaitsWhileShown(const Component& window, Object& root, std::function<void()> close,
                            std::function<bool()> answers) {
  std::erase_if(Windows, [](const Window& each) { return !each.Owner || !each.Root; });
  Windows.push_back({window.Self(), root, std::move(close), std::move(answers)});
}

bool WayOn::IsInPlay() {
  const MainManager& run = *MainManager::Instance;
  const PlayerBase& player = *PlayerBase::Instance;
  const bool isWindowUp = std::any_of(Windows.begin(), Windows.end(), IsUp);
  return run.b_ControllEnable && player.b_controll_enabled && !Time::IsStopped() && player.PlayerLife > 0 &&
         !isWindowUp && !SceneChangeEffect::Instance->IsCovering() && MainUI::Instance->MainCanvasGroup->Alpha == 1;
}

void WayOn::OnFrame() {
  Faults& faults = Faults::Current();
  const uint64_t now = Now();
  if (faults.Count() != std::exchange(FaultsSeen, faults.Count())) {
    for (Ref<Object>& broken : faults.TakeBroken()) Broken.push_back(std::move(broken));
    Watching = true;
    InPlaySince.reset();
  }
  if (!Watching) return;

  if (IsInPlay()) {
    LostSince.reset();
    const MainManager& run = *MainManager::Instance;
    if (!InPlaySince || run.FloorCount > 0 || run.BossTrainingMode) InPlaySince = now;
    if (now - *InPlaySince < kSettling) return;
    Watching = false;
    Broken.clear();
    return;
  }
  InPlaySince.reset();
  if (SomethingLeadsOn()) return LostSince.reset();
  if (!LostSince) LostSince = now;
  if (now - *LostSince < kPatience) return;
  Log::Debug("nothing leads the run on: the last line does");
  LostSince.reset();
  LeadOn();
}

/// A routine that holds on leads on, for no longer than it may; so does a window that waits for the player, unless its
/// code has faulted: then nothing does until it is put away.
bool WayOn::SomethingLeadsOn() const {
  const uint64_t now = Now();
  if (std::any_of(Holds.begin(), Holds.end(), [now](const Hold* hold) { return now < hold->Until; })) return true;
  bool isWaitedFor = false;
  for (const Window& window : Windows) {
    if (!IsUp(window)) continue;
    if (!IsTrusted(*window.Owner, *window.Root) || (window.Answers && !window.Answers())) return false;
    isWaitedFor = true;
  }
  return isWaitedFor;
}

/// A window may no longer answer once its own code, a widget in it, or code on an object that holds it has faulted.
bool WayOn::IsTrusted(const Object& owner, const Object& root) const {
  return std::none_of(Broken.begin(), Broken.end(), [&](const Ref<Object>& broken) {
    return broken && (broken.Get() == &owner || Contains(root, *broken) || Contains(*broken, root));
  });
}

std::string WayOn::WhatLeadsOn() const {
  std::string what = Watching ? "watching:" : "at rest:";
  for (const Hold* hold : Holds) {
    what += Concat(" ", hold->What, Now() < hold->Until ? "," : " (stuck),");
  }
  for (const Window& window : Windows) {
    if (!IsUp(window)) continue;
    const bool trusted = IsTrusted(*window.Owner, *window.Root);
    what += Concat(", ", trusted ? "" : "[", window.Root->Name, trusted ? "" : "]");
  }
  return what;
}

void WayOn::LeadOn() {
  PutAwayWindows();
  const PlayerBase& player = *PlayerBase::Instance;
  if (player.PlayerLife <= 0 || TierUIRoot::Instance->IsEnding()) return RunEnd::CutShort();
  if (EventManager::Instance->FinalShotFired) return EventManager::Instance->GoOnToTheEnd();
  GiveBack();
}

void WayOn::GiveBackTheField() {
  PutAwayWindows();
  GiveBack();
}

void WayOn::PutAwayWindows() {
  const auto step = Faults::Current().StepByStep(*Instance, "putting the windows away");
  // A close may make a window of its own.
  const std::vector<Window> windows = Windows;
  for (const Window& window : windows) {
    if (!IsUp(window)) continue;
    if (window.Close) step(window.Close);
    step([&window] { window.Root->SetActive(false); });
  }
}

void WayOn::GiveBack() {
  const auto step = Faults::Current().StepByStep(*Instance, "giving the field back");
  step(MainManager::ReturnControl);
  step([] { Input::SetMultiTouch(true); });
}
