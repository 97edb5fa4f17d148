#pragma once

#include "platform/animation/AnimationStates.h"
#include "platform/scene/Component.h"

/// Plays one of its named states at a time. In content:
///
///     Animator:
///       RealTime: true              # goes on while the game is stopped
///       Initial: Idle               # plays whenever the animator is enabled
///       States:
///         Idle: {Frames: Sprite/Bat/Fly, Rate: 12, Loop: true}    # Fly_0, Fly_1, ... or a list of sprites
///         Close:
///           Length: 0.4             # by default, up to the last frame, key or event
///           Tracks:
///             - {Path: Panel, Field: Scale, Keys: [[0, 1], [0.3, [1, 0], InBack]]}
///             - {Path: Shadow, Frames: Sprite/Bat/Shade}   # frames of another object, at the state's rate
///             - {Field: CanvasGroup.Alpha, Keys: [[0.1, 1], [0.3, 0]]}
///           Events: [[0.4, ObjectDisable]]
///
/// `Path` leads from this object to the one that a track, or a state's `Frames`, acts on. `Field` is `Position`,
/// `Angle`, `Scale` or `Active` (all local), or `Component.Field`. A key is a time in seconds, a value and the `Ease`
/// that leads up to it. Floats, vectors and colours are blended, and hold their first value until its time; flags,
/// whole numbers and sprites change at each key, and are left alone before the first. An event calls a method on this
/// object, or on another: `../WindowClosed`. A state that has ended leaves its last pose and sets nothing more.
class Animator : public Component {
 public:
  float Speed = 1;
  bool RealTime = false;

  static void Describe(Schema<Animator>& schema);

  /// Shows the state's first pose at once. Does nothing when it is the current state already, even if it has ended.
  void Play(std::string_view state);
  void Restart(std::string_view state);

  /// The current state's name; empty when there is none.
  std::string_view State() const { return Clip ? std::string_view(Clip->Name) : std::string_view(); }

 private:
  friend class AnimatorList;

  void OnEnable() override;
  void OnDisable() override;

  void Advance();

  // Each is false when what it did has ended this playing of the state.
  bool ShowPose();
  bool FireEventsUpTo(double time);

  AnimationStates States;
  std::string Initial;

  const AnimationClip* Clip = nullptr;
  std::vector<Ref<Object>> Targets;  ///< For each of the clip's tracks.
  double Elapsed = 0;
  size_t NextEvent = 0;
  bool Ended = false;
  bool Listed = false;
  unsigned Playing = 0;  ///< Counts every start and stop.
};
