#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Animator;
class RigidBody;
class SpriteRenderer;

/// The body of an archer who flies about the last arena, as both Zeza and Vozo do: her steering and her poses. Each
/// holds it as `Body`, with her renderers, bow pictures, speeds, `Chargeng`, `ShotEndMove`, her clamp and her facing.
class FlyingArcher {
 public:
  enum class ActionAnim {
    Idle,
    UpMove,
    SideMove,
    BackMove,
    DownMove,
    UpAim,
    SideAim,
    DownAim,
    UpShot,
    SideShot,
    DownShot,
    Damage,
    Down,
    EventGuard,
    /// Leaves the pictures as they are.
    Free,
  };

  Ref<SpriteRenderer> Ren;
  Ref<SpriteRenderer> BowRen;
  Ref<RigidBody> RB2D;
  Ref<Animator> Anim;

  /// Units a second, on each axis.
  float MaxMoveSpeed = 5;

  /// A fifth of her acceleration.
  float AddMoveSpeed = 0.3f;

  // She is drawing the bow, or has just loosed it.
  bool Chargeng = false;
  bool ShotEndMove = false;

  static void Describe(Schema<FlyingArcher>& schema);

  /// For the owner's creation step. `figure` has her picture, her animator and the child "Bow".
  void Attach(Ref<Object> body, Ref<Object> figure);

  /// Speeds `velocity` up toward a point and flies at it, unless the bow holds her still. She never brakes, and so
  /// swings to and fro through the point.
  void Steer(Vec2& velocity, Vec2 destination);

  /// Flies straight at a point, and slows so as to stop on it.
  void Alight(Vec2& velocity, Vec2 destination);
  void Halt(Vec2& velocity);
  void KeepInArena();

  void Draw() { SetBow(true, false); }
  void Loose() { SetBow(false, true); }
  void LowerBow() { SetBow(false, false); }

  /// Turns her toward her foe, and returns the pose that goes with what she is doing.
  ActionAnim Face(Vec2 foe);
  void ShowPose(ActionAnim pose);

 private:
  void CheckBows() const;
  void SetBow(bool drawn, bool loosed);
  ActionAnim FlightPose() const;
  void Show(ActionAnim state, Asset<Sprite> bow);

  /// Stands before a pose's name in the name of its animation state.
  std::string StatePrefix;

  // The bow drawn, then loosed.
  std::vector<Asset<Sprite>> UpAimBowSprite;
  std::vector<Asset<Sprite>> SideAimBowSprite;
  std::vector<Asset<Sprite>> DownAimBowSprite;
};
