#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "core/ConfigHolder.h"
#include "platform/Log.h"
#include "platform/scene/Scene.h"
#include "world/FloorParameters.h"

class OffscreenDisplay;

/// The screens that the interface is made for, in device pixels.
namespace Screens {
constexpr Vec2 kReference{720, 1280};
constexpr Vec2 kTall{720, 1560};
constexpr Vec2 kTablet{960, 1280};
constexpr Vec2 kLandscape{1600, 900};
}  // namespace Screens

struct GameOptions {
  MainManager::BuildMode Mode = MainManager::BuildMode::Release;
  uint64_t Seed = 1;
  Vec2 ScreenSize = Screens::kReference;
  ConfigHolder::SetLanguage Language = ConfigHolder::SetLanguage::English;

  /// Otherwise the save says that a language was chosen and both tutorials are done.
  bool Newcomer = false;

  /// More that the save holds.
  std::map<std::string, int> Saved;
  Storage* Saves = nullptr;

  /// As a player's game does: a fault is written to the log and outlived. Otherwise it fails the test.
  bool ContainsFaults = false;
};

/// The real game on the real content, with no screen, as fast as it will go. It is made standing at the title.
/// Points are measured as touches are: on a screen 720 wide, from the lower left.
class TestGame : private LogListener {
 public:
  explicit TestGame(const GameOptions& options = {});
  ~TestGame() override;

  void Run(int frames = 1, float frameSeconds = Clock::kStep);
  void RunSeconds(float seconds);

  /// False if the condition has not come true after that many real seconds of play.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

  /// The same for a step that has to work: it throws, and names what was awaited.
  void Await(std::string_view what, const std::function<bool()>& condition, float seconds = 60);

  // Each of these runs one frame.
  void Press(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, int finger = 0);
  void Release(int finger = 0);

  void Tap(Vec2 point = Field());
  void Hold(Vec2 point, float seconds);
  void Drag(Vec2 from, Vec2 to);

  // The same on the middle of a widget, by its path from the top of the scene.
  void Tap(std::string_view path) { Tap(MiddleOf(path)); }
  void Hold(std::string_view path, float seconds = 1.1f) { Hold(MiddleOf(path), seconds); }

  /// A point of the screen that no button covers in play.
  static Vec2 Field();
  static Vec2 MiddleOf(std::string_view path);
  static Ref<Object> At(std::string_view path) { return Scene::Root().Require(path); }

  /// Neither the story nor a window keeps the finger from the archer.
  static bool HasControl();

  /// The components of one class on the active children of an object, such as a pool.
  template <class T>
  static std::vector<Ref<T>> ActiveUnder(const Component& parent) {
    std::vector<Ref<T>> found;
    for (const Object* child : parent.Self().Children()) {
      if (child->IsActive() && child->Get<T>()) found.push_back(child->Get<T>());
    }
    return found;
  }

  /// Waits out the title and taps it away, which leaves the archer standing in the base.
  void PassTitle();

  /// Passes the title if need be, then builds a floor as a chosen card would, but with no wipe.
  void EnterFloor(int area, int floor, const FloorParameters& card = {});

  /// Saves the screen, through the real renderer, as `name`.png in the working directory.
  void Shot(const std::string& name);

  /// How often the debug log has had a line.
  int Logged(std::string_view line) const;

  /// The lines of the debug log that report missing or wrong content.
  std::vector<std::string> Faults;

  /// The latest lines of the debug log, oldest first.
  std::deque<std::string> LatestLines;

  Engine Platform;

 private:
  void OnLine(std::string_view line, bool isFault) override;

  std::map<std::string, int, std::less<>> Lines;
  std::map<int, Vec2> Fingers;
  std::unique_ptr<OffscreenDisplay> Display;
};
