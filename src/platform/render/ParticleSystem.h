#pragma once

#include <limits>

#include "platform/render/Drawable.h"

class ContentNode;

/// A number that is drawn anew for each particle. Content writes `[least, most]`, or one number.
struct Spread {
  float Least = 0;
  float Most = 0;

  static Spread Read(const ContentNode& node);
  float Draw() const;
};

/// Emits sprites that fly on their own, in world space and on game time. They are only seen, and never change the game.
///
/// An effect of several layers (a flash, a ring, sparks) is a system with further systems on its children: those
/// with no `Rate` of their own emit whenever it does, with its start size and start colour multiplied into theirs.
class ParticleSystem : public Drawable {
 public:
  /// Each particle takes one at random.
  std::vector<Asset<Sprite>> Pictures;

  /// Scales the whole effect: sizes, speeds and distances.
  float StartSize = 1;

  /// A larger `StartSize` counts as this.
  float MaxStartSize = std::numeric_limits<float>::max();
  Color StartColor = kWhite;

  /// Particles for each one that is asked for; a fraction is a chance.
  float Count = 1;

  /// How many it asks for by itself each second, while `Emitting`.
  float Rate = 0;
  bool Emitting = true;

  /// Begins as if it had long been emitting.
  bool Prewarm = false;

  /// Beyond this many, new particles are dropped.
  int Capacity = 256;

  /// Seconds.
  Spread Lifetime{1, 1};

  /// The picture's width, in world units.
  Spread Size{0.1f, 0.1f};

  /// A particle starts `Radius` away in its `Direction` (degrees from the object's up), somewhere in a `Box` of this
  /// size, and flies on at `Speed`; a negative speed draws it inward.
  Spread Direction{0, 360};
  Spread Radius;
  Vec2 Box;
  Spread Speed;

  /// Degrees, and degrees a second. With `AlignToVelocity` they count from the way that it flies.
  Spread Rotation;
  Spread Spin;
  bool AlignToVelocity = false;

  /// Downward, in units a second squared.
  float Gravity = 0;

  /// The speed falls to 1/e in 1/`Drag` seconds.
  float Drag = 0;

  /// Factors at evenly spaced moments from birth to death.
  std::vector<float> SizeOverLife;
  std::vector<Color> ColorOverLife;

  static void Describe(Schema<ParticleSystem>& schema);

  /// Emits at once from where the object is now.
  void Emit(int count);

  int ParticleCount() const { return static_cast<int>(Particles.size()); }

  /// For the render world, once a frame.
  void Advance(float seconds);

  bool MayShowIn(const Rect&) const override { return !Particles.empty(); }
  void Draw(DrawList& list, const WorldView& view) const override;

 private:
  struct Particle {
    Vec2 Position;
    Vec2 Velocity;
    Color Tint;
    float Size = 0;
    float Angle = 0;
    float Spin = 0;

    /// From 0 at birth to 1 at death, and how fast it grows.
    float Age = 0;
    float AgeRate = 0;
    int Picture = 0;
  };

  void OnEnable() override;
  void OnDisable() override;

  void EmitLayers(int count, float scale, Color tint);
  Particle MakeParticle(float scale, Color tint) const;

  std::vector<Particle> Particles;

  /// The fraction of a particle that `Rate` has earned and not yet emitted.
  float Owed = 0;

  /// The game seconds of the last advance, which drawing takes back in part to show an earlier moment.
  float Advanced = 0;
  bool Warm = false;
};
