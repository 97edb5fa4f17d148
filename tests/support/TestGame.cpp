/*
 * Drives the whole game from a test by running engine frames and feeding it fingers. All play goes
 * through Run, so time passes only when a test asks for it. The gestures are built from Press,
 * MoveTo and Release, which share the table of finger places. The game's log comes back through
 * OnLine, where it is counted and kept for the test to check.
 */
#include "support/TestGame.h"

#include "platform/host/OffscreenDisplay.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/widgets/Ui.h"
#include "player/PlayerBase.h"
#include "world/MapManager.h"

namespace {

/// Enough for the run reset and its base map, after the trial build's reload too.
constexpr int kStartUpFrames = 6;
constexpr float kTitleSeconds = 3.05f;
constexpr float kTitleFadeSeconds = 1.05f;

EngineSetup SetupFor(const GameOptions& options, LogListener* listener) {
  EngineSetup setup = GameSetup(options.Mode);
  setup.ContentFolder = CONTENT_FOLDER;
  setup.ScreenSize = options.ScreenSize;
  setup.Seed = options.Seed;
  setup.Listener = listener;
  setup.Saves = options.Saves;

  setup.ContainFaults = options.ContainsFaults;
  return setup;
}

// Input takes fractions of the screen: x 360 on a screen 720 wide becomes 0.5.
Vec2 PlaceOf(Vec2 point) { return {point.X / Screen::PointerSize().X, point.Y / Screen::PointerSize().Y}; }

}  // namespace

TestGame::TestGame(const GameOptions& options) : Platform(SetupFor(options, this)) {
  if (!options.Newcomer) {
    for (const char* key : {"FirstLanguageSet", "EquipTutorial", "TutorialEnd", "isTutorialEnd"}) Prefs::SetInt(key, 1);
    Prefs::SetInt("LanguageID", static_cast<int>(options.Language));
  }
  // Written after the defaults, so a test can override any of them, and before the first frames,
  // so that the start-up finds them.
  for (const auto& [key, value] : options.Saved) Prefs::SetInt(key, value);
  Run(kStartUpFrames);
}

TestGame::~TestGame() = default;

void TestGame::Run(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) Platform.Frame(frameSeconds);
}

// Rounds to whole steps, so less than half a step runs no frame at all.
void TestGame::RunSeconds(float seconds) { Run(static_cast<int>(std::lround(seconds / Clock::kStep))); }

bool TestGame::RunUntil(const std::function<bool()>& condition, float seconds) {
  const double end = Time::RealNow() + seconds;
  // The condition is checked before the first frame and again after the last, so one that already
  // holds costs no time.
  while (!condition()) {
    if (Time::RealNow() >= end) return false;
    Run();
  }
  return true;
}

void TestGame::Await(std::string_view what, const std::function<bool()>& condition, float seconds) {
  if (!RunUntil(condition, seconds)) throw std::runtime_error(Concat("waited in vain for ", what));
}

void TestGame::Press(Vec2 point, int finger) {
  // The place is kept because Release lifts the finger wherever it was last put.
  InputState::Current().FingerDown(finger, Fingers[finger] = PlaceOf(point));
  Run();
}

void TestGame::MoveTo(Vec2 point, int finger) {
  InputState::Current().FingerMove(finger, Fingers[finger] = PlaceOf(point));
  Run();
}

void TestGame::Release(int finger) {
  InputState::Current().FingerUp(finger, Fingers[finger]);
  Run();
}

// Still two frames, one with the finger down and one with it up.
void TestGame::Tap(Vec2 point) { Hold(point, 0); }

void TestGame::Hold(Vec2 point, float seconds) {
  Press(point);
  RunSeconds(seconds);
  Release();
}

void TestGame::Drag(Vec2 from, Vec2 to) {
  Press(from);
  // Stopping halfway gives the game two moves to follow instead of one jump.
  MoveTo((from + to) / 2);
  MoveTo(to);
  Release();
}

Vec2 TestGame::Field() { return Screen::PointerSize() / 2; }

Vec2 TestGame::MiddleOf(std::string_view path) { return Ui::ScreenRect(*At(path)).Centre(); }

bool TestGame::HasControl() {
  return MainManager::Instance->b_ControllEnable && PlayerBase::Instance->b_controll_enabled;
}

void TestGame::PassTitle() {
  RunSeconds(kTitleSeconds);
  Tap();
  RunSeconds(kTitleFadeSeconds);
  if (!MainManager::Instance->b_ControllEnable) throw std::runtime_error("the title did not hand over");
}

void TestGame::EnterFloor(int area, int floor, const FloorParameters& card) {
  if (Scene::Root().Find("Title")) PassTitle();
  // Both counts are set first, so that they already hold when the map is built.
  MainManager::Instance->AreaCount = area;
  MainManager::Instance->FloorCount = floor;
  MapManager::Instance->MapInstance(card);
  Run(2);
}

void TestGame::Shot(const std::string& name) {
  // Made at the first shot and then kept, so tests that take none never need a renderer.
  if (!Display) Display = std::make_unique<OffscreenDisplay>(Screen::Size());
  Display->Capture(Platform).SavePng(name + ".png");
}

int TestGame::Logged(std::string_view line) const {
  const auto found = Lines.find(line);
  return found == Lines.end() ? 0 : found->second;
}

void TestGame::OnLine(std::string_view line, bool isFault) {
  ++Lines[std::string(line)];
  if (isFault) Faults.emplace_back(line);
  constexpr size_t kLatestKept = 16;
  LatestLines.emplace_back(line);
  // The seventeenth line pushes out the first, while faults and counts are kept for the whole
  // game.
  if (LatestLines.size() > kLatestKept) LatestLines.pop_front();
}
