#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/Service.h"
#include "platform/math/Vec2.h"

/// One finger, in this frame. It is never pressed and released in the same frame.
struct Touch {
  int Id = 0;

  /// In pixels of a screen that is 720 wide, from the lower left.
  Vec2 Position;
  bool Pressed = false;
  bool Released = false;

  /// Released because the game lost the focus, and not by the player.
  bool Cancelled = false;

  /// The finger that came down while no other led.
  bool Primary = false;
};

/// Collects what the host reports between frames, and shows it to the game one frame at a time.
class InputState : public Service<InputState> {
 public:
  static constexpr float kPointerWidth = 720;

  /// In device pixels.
  Vec2 ScreenSize;
  bool MultiTouch = true;
  std::vector<Touch> Touches;
  std::string Keys;

  /// The primary finger, or where it last was.
  Touch Pointer;

  explicit InputState(Vec2 screenSize) : ScreenSize(screenSize) {}

  // For the host. A place is a fraction of the screen, from the lower left.
  void FingerDown(int id, Vec2 place) { Queue.push_back({Action::Down, id, place}); }
  void FingerMove(int id, Vec2 place) { Queue.push_back({Action::Move, id, place}); }
  void FingerUp(int id, Vec2 place) { Queue.push_back({Action::Up, id, place}); }
  void LoseFocus() { Queue.push_back({Action::Cancel, 0, {}}); }
  void KeyDown(char key) { QueuedKeys += key; }

  void BeginFrame();

 private:
  enum class Action { Down, Move, Up, Cancel };

  struct Event {
    Action What;
    int Id;
    Vec2 Place;
  };

  /// False when the event has to wait for the next frame.
  bool Apply(const Event& event);

  std::vector<Event> Queue;
  std::string QueuedKeys;
};

namespace Screen {

/// In device pixels.
inline Vec2 Size() { return InputState::Current().ScreenSize; }

/// Device pixels to one of the pixels that touches are measured in.
inline float PointerScale() { return Size().X / InputState::kPointerWidth; }

/// The screen as touches measure it: 720 wide.
inline Vec2 PointerSize() { return Size() * (InputState::kPointerWidth / Size().X); }

}  // namespace Screen

namespace Input {

inline std::span<const Touch> Touches() { return InputState::Current().Touches; }

// The pointer is the primary finger, or the mouse.
inline bool Pressed() { return InputState::Current().Pointer.Pressed; }
inline bool Held() { return InputState::Current().Pointer.Primary && !InputState::Current().Pointer.Released; }
inline bool Released() { return InputState::Current().Pointer.Released; }
inline Vec2 PointerPosition() { return InputState::Current().Pointer.Position; }

/// The same in device pixels, for distances that are measured on the glass rather than on the layout.
inline Vec2 PointerPixels() { return PointerPosition() * Screen::PointerScale(); }

/// While it is off, a finger that comes down beside another is ignored.
inline void SetMultiTouch(bool enabled) { InputState::Current().MultiTouch = enabled; }

inline bool KeyPressed(char key) { return InputState::Current().Keys.find(key) != std::string::npos; }

}  // namespace Input
