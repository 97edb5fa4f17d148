#include "play/monkey/Outing.h"

#include <algorithm>

#include "core/WayOn.h"
#include "platform/Names.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/widgets/Interface.h"
#include "play/monkey/Luck.h"
#include "player/PlayerBase.h"
#include "support/BossArena.h"
#include "support/Story.h"
#include "support/Windows.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "world/MapManager.h"

namespace {

using enum MainManager::BuildMode;

constexpr std::array kModes{Release, Develop, Trial};
constexpr int kLastTrialArea = 2;

/// The last area has two arrivals and two endings to see.
constexpr std::array kStartingAreas{1, 2, 3, 4, 5, 5, 5};
constexpr int kRichSave = 200000;

constexpr int kMinute = 60 * 60;
constexpr int kLongestCalm = kMinute / 2;
constexpr int kLongestFit = kMinute / 3;

/// The true ending with its staff roll is the longest honest wait.
constexpr int kLongestWait = 6 * kMinute;
constexpr int kFramesPerPicture = 16;
constexpr double kRefreshSeconds = 1.0 / 144;
constexpr size_t kPressesKept = 12;
constexpr int kSettlingFrames = 10;
constexpr size_t kFaultsKept = 4;

}  // namespace

Outing::Outing(uint64_t seed, bool faults) : Whim(seed), Game(RollOptions(seed, faults)) {
  if (faults) Mischief.emplace(NewSeed());
}

GameOptions Outing::RollOptions(uint64_t seed, bool faults) {
  GameOptions options{.Mode = kModes[seed % kModes.size()],
                      .Seed = seed,
                      .Newcomer = Whim.Below(4) == 0,
                      .Saves = &Files,
                      .ContainsFaults = faults};
  if (options.Newcomer) return options;
  options.Saved = {{"DavoDidav", Whim.Below(kRichSave)},
                   {"BossEncounted", Whim.Int(0, MainManager::kLastArea)},
                   {"StaffrollReach", Whim.Below(2)},
                   {"EquipTutorial", Whim.Below(4) > 0}};
  for (int boss = 1; boss <= options.Saved["BossEncounted"]; ++boss) {
    options.Saved[Concat("BossTrainingUnlock", boss)] = Whim.Below(2);
  }
  return options;
}

void Outing::Play(uint64_t frames) {
  // With the shortest hold time, most presses confirm something.
  if (Whim.Below(2) == 0) ConfigHolder::Instance->FillButtonSubmitTime = ConfigHolder::kHoldTime.Min;
  Prefs::Save();
  if (Prefs::GetInt("FirstLanguageSet") == 1 && Whim.Below(3) > 0) SkipAhead();
  if (Mischief) Faults::Current().SetMaker(&*Mischief);
  while (Frames < frames) {
    LetMonkeyIn();
    Recover();

    // The pilot would leave the base before a monkey had tried its windows.
    if (MainManager::Instance->FloorCount > 0 || Whim.Below(4) == 0) PlayOn();
  }
}

/// To any floor, with most of the gemstones that a run holds by then: the pilot alone would seldom get far between two
/// monkeys.
void Outing::SkipAhead() {
  MainManager& run = *MainManager::Instance;
  const int bossFloor = MapManager::Instance->BossFloor;
  const int area = run.IsTrial() ? Whim.Int(1, kLastTrialArea) : kStartingAreas[Whim.Below(kStartingAreas.size())];
  const int floor = Whim.Below(2) == 0 ? bossFloor : Whim.Int(1, bossFloor);
  const std::array gems{&run.YellowGem, &run.BlueGem, &run.RedGem, &run.GreenGem};
  for (int won = 0; won < area - 1 && !run.IsTrial(); ++won) *gems[won] = Whim.Below(16) > 0;
  Game.EnterFloor(area, area == MainManager::kLastArea ? 1 : floor);
  if (area == MainManager::kLastArea && Whim.Below(2) == 0) Story::EarnOblivex(Game);
}

/// Half of the time the next monkey comes as control changes hands, which is where two fingers do the most harm.
void Outing::PlayOn() {
  const bool liesInWait = Whim.Below(2) == 0;
  for (int left = Whim.Below(kLongestCalm); left > 0 && !(liesInWait && !TestGame::HasControl()); --left) PilotFrame();
}

/// It either has the screen to itself, or shares it with the pilot.
void Outing::LetMonkeyIn() {
  Monkey monkey(NewSeed());
  Luck luck(NewSeed());
  const bool isAlone = !Player || Whim.Below(2) == 0;
  if (isAlone) ChangePilot();
  for (int left = Whim.Below(kLongestFit); left > 0; --left, ++MonkeyFrames) {
    if (!isAlone) Player->Step();
    luck.Step();
    Frame(monkey.Step());
    NotePress();
  }
  monkey.LetGo();
}

void Outing::NotePress() {
  const Ref<Object> widget = Interface::Current().Presses.Selected();
  if (!widget || std::ranges::none_of(Input::Touches(), &Touch::Pressed)) return;
  Presses.push_back(Concat(widget->Name, " (", Frames, ")"));
  if (Presses.size() > kPressesKept) Presses.pop_front();
}

void Outing::Recover() {
  ChangePilot();

  // The monkey's last fingers lift over a few frames, and one may yet click the developer's button.
  for (int frame = 0; frame < kSettlingFrames && (frame == 0 || !Input::Touches().empty()); ++frame) {
    Frame(Clock::kStep);
  }
  if (Windows::IsShown(Windows::kDeveloperPanel)) Game.Tap(Windows::kDeveloperButton);
  for (int waited = 0; !Referee::IsInPlay(); ++waited) {
    if (waited > kLongestWait) throw std::runtime_error("dead end: no touch gives control back; " + StateOfPlay());
    PilotFrame();
  }

  // The developer's panel can wipe the save on purpose.
  if (MainManager::Instance->buildmode != Develop) Judge.CheckSave(Files);
}

void Outing::PilotFrame() {
  Player->Step();
  Frame(Clock::kStep);
  const std::array advance{MainManager::Instance->AreaLv(), GameOverWindow::Instance->Count_Damage};
  IdleFrames = std::exchange(Advance, advance) == advance ? IdleFrames + 1 : 0;
  if (IdleFrames > 2 * kLongestWait) throw std::runtime_error("dead end: the run cannot go on; " + StateOfPlay());
}

void Outing::Frame(float seconds) {
  ++Frames;
  if (Mischief) Mischief->AtFrame(Frames);
  const bool composed = Frames % kFramesPerPicture == 0;
  Game.Platform.Frame(seconds, [&] {
    if (composed) Game.Platform.Compose(Picture, FrameShown);
  });
  // Then the refreshes before the next frame's, which show the way from the frame before to this one, and the interface
  // as this one ended.
  for (;;) {
    const FramePacer::Refresh refresh = Display.Tick(Now += kRefreshSeconds).value();
    if (refresh.Frame) {
      FrameShown = refresh.Shown;
      break;
    }
    if (composed) Game.Platform.Compose(Picture, refresh.Shown);
  }
  const auto made = std::stable_partition(Game.Faults.begin(), Game.Faults.end(),
                                          [](const std::string& fault) { return !Gremlin::IsMade(fault); });
  for (auto fault = made; fault != Game.Faults.end(); ++fault) {
    FaultsContained.push_back(std::move(*fault));
    if (FaultsContained.size() > kFaultsKept) FaultsContained.pop_front();
  }
  Game.Faults.erase(made, Game.Faults.end());
  if (!Game.Faults.empty()) {
    throw std::runtime_error(
        Concat(Mischief ? "the game faulted by itself: " : "content fault: ", Game.Faults.front()));
  }
  Judge.Check();
}

/// The old one's finger leaves the screen, and its plans go with it.
void Outing::ChangePilot() {
  InputState::Current().LoseFocus();
  Player.emplace(Road::TrueEnding, NewSeed());
}

std::string Outing::StateOfPlay() const {
  const MainManager& run = *MainManager::Instance;
  std::string state = Concat("control ", run.b_ControllEnable, "/", PlayerBase::Instance->b_controll_enabled, ", time ",
                             Time::Scale(), ", life ", PlayerBase::Instance->PlayerLife, ", up:");
  for (const std::string_view canvas : {"MainUI", "BaseUIs", "GameOverWindow", "TierUIRoot", "ContinueWindow",
                                        "TapStartRoot", "TutorialSystem", "Title", "LanguageSetUI"}) {
    const Ref<Object> window = Scene::Root().Find(canvas);
    if (!window || !window->IsActive()) continue;
    for (const Object* part : window->Children()) {
      if (part->IsActive()) state += Concat(" ", canvas, "/", part->Name);
    }
  }
  state += "; the last line sees " + WayOn::Instance->WhatLeadsOn();
  return state;
}

std::string Outing::Whereabouts() {
  const MainManager& run = *MainManager::Instance;
  return Concat(NameOf(run.buildmode), " build, ", run.BossTrainingMode ? "training, " : "", "floor ", run.AreaCount,
                "-", run.FloorCount);
}
