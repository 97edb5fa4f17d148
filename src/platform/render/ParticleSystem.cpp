/*
 * Simulates and draws short-lived sprites in world space. `Advance` moves and ages the particles,
 * drops the expired ones and then emits what `Rate` has earned. `Emit` takes the same path on
 * demand, and both reach the child layers through `EmitLayers`. `Draw` leaves the particles as
 * they are and steps each one back along its last movement to the moment shown.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/math/Random.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/Schema.h"

namespace {

constexpr float kPrewarmStep = 0.1f;

template <class T>
T OverLife(const std::vector<T>& keys, float age, T unchanged) {
  // With three keys, age 0.75 gives place 1.5, halfway between the second and the third. The `min`
  // below covers age 1, which has no next key.
  if (keys.empty()) return unchanged;
  const float place = age * static_cast<float>(keys.size() - 1);
  const auto key = static_cast<size_t>(place);
  return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - static_cast<float>(key));
}

// Degrees from up, counterclockwise: the direction (-1, 0) gives 90.
float AngleOf(Vec2 direction) { return std::atan2(-direction.X, direction.Y) * kDegreesPerRadian; }

}  // namespace

Spread Spread::Read(const ContentNode& node) {
  Vec2 ends;
  ReadValue(ends, node);
  return {ends.X, ends.Y};
}

float Spread::Draw() const { return Random::Looks().Float(Least, Most); }

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
  DescribeDrawing(schema)
      .Field("Pictures", &ParticleSystem::Pictures)
      .Field("StartSize", &ParticleSystem::StartSize)
      .Field("MaxStartSize", &ParticleSystem::MaxStartSize)
      .Field("StartColor", &ParticleSystem::StartColor)
      .Field("Count", &ParticleSystem::Count)
      .Field("Rate", &ParticleSystem::Rate)
      .Field("Emitting", &ParticleSystem::Emitting)
      .Field("Prewarm", &ParticleSystem::Prewarm)
      .Field("Capacity", &ParticleSystem::Capacity)
      .Field("Lifetime", &ParticleSystem::Lifetime)
      .Field("Size", &ParticleSystem::Size)
      .Field("Direction", &ParticleSystem::Direction)
      .Field("Radius", &ParticleSystem::Radius)
      .Field("Box", &ParticleSystem::Box)
      .Field("Speed", &ParticleSystem::Speed)
      .Field("Rotation", &ParticleSystem::Rotation)
      .Field("Spin", &ParticleSystem::Spin)
      .Field("AlignToVelocity", &ParticleSystem::AlignToVelocity)
      .Field("Gravity", &ParticleSystem::Gravity)
      .Field("Drag", &ParticleSystem::Drag)
      .Field("SizeOverLife", &ParticleSystem::SizeOverLife)
      .Field("ColorOverLife", &ParticleSystem::ColorOverLife)
      .Check([](const ParticleSystem& system) {
        // `MakeParticle` divides by the lifetime, so zero must never be drawn. Taking the lesser
        // end also covers a spread written in reverse.
        if (system.Capacity <= 0 || std::min(system.Lifetime.Least, system.Lifetime.Most) <= 0) {
          throw ContentError("a particle system needs a capacity and a lifetime above 0");
        }
      });
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  RenderWorld::Current().ParticleSystems.push_back(this);
  Particles.reserve(Capacity);
  // Without `Prewarm` the system counts as warm from the start, and the first `Advance` skips the
  // catching up.
  Warm = !Prewarm;
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  std::erase(RenderWorld::Current().ParticleSystems, this);
  Particles.clear();
}

void ParticleSystem::Emit(int count) { EmitLayers(count, 1, kWhite); }

void ParticleSystem::EmitLayers(int count, float scale, Color tint) {
  if (!IsLive() || count <= 0) return;
  scale *= std::min(StartSize, MaxStartSize);
  tint = tint * StartColor;
  if (!Pictures.empty()) {
    const float wanted = static_cast<float>(count) * Count;
    // The fraction becomes a chance of one more: a wanted 2.3 gives 3 about three times in ten,
    // and otherwise 2.
    const int rounded = FloorToInt(wanted) + (Random::Looks().Float(0, 1) < wanted - std::floor(wanted) ? 1 : 0);
    for (int i = 0; i < rounded && ParticleCount() < Capacity; ++i) Particles.push_back(MakeParticle(scale, tint));
  }
  for (const Object* child : Self().Children()) {
    const Ref<ParticleSystem> layer = child->Get<ParticleSystem>();
    // Layers with a `Rate` emit by themselves. The others get the scale and tint already
    // multiplied by this system's, but `count` as it was asked for, before this system's `Count`.
    // A system without pictures still passes the call on.
    if (layer && layer->Rate == 0) layer->EmitLayers(count, scale, tint);
  }
}

ParticleSystem::Particle ParticleSystem::MakeParticle(float scale, Color tint) const {
  Dice& dice = Random::Looks();
  const float turn = Self().Angle();
  const Vec2 heading = Heading(turn + Direction.Draw());
  // The box turns with the object, but not with the direction drawn for the particle.
  const Vec2 inBox = Rotated(Box * Vec2{dice.Float(-0.5f, 0.5f), dice.Float(-0.5f, 0.5f)}, turn);
  return {.Position = Position() + (inBox + heading * Radius.Draw()) * scale,
          .Velocity = heading * Speed.Draw() * scale,
          .Tint = tint,
          .Size = Size.Draw() * scale,
          .Angle = Rotation.Draw(),
          .Spin = Spin.Draw(),
          .AgeRate = 1 / Lifetime.Draw(),
          .Picture = dice.Below(static_cast<int>(Pictures.size()))};
}

void ParticleSystem::Advance(float seconds) {
  // The flag is set before the loop runs, so the nested calls do not prewarm again.
  if (!std::exchange(Warm, true)) {
    for (float past = 0; past < Lifetime.Most; past += kPrewarmStep) Advance(kPrewarmStep);
  }
  // Stored after any prewarming, because the nested calls leave their own step here.
  Advanced = seconds;
  if (!Particles.empty()) {
    // The exponential makes drag independent of the frame rate: two half steps multiply to the
    // same factor as one whole step.
    const float kept = std::exp(-Drag * seconds);
    for (Particle& particle : Particles) {
      particle.Velocity = particle.Velocity * kept - Vec2{0, Gravity * seconds};
      // Moves by the velocity just updated. `Draw` takes the step back with that same velocity, so
      // this order must stay.
      particle.Position += particle.Velocity * seconds;
      particle.Angle += particle.Spin * seconds;
      particle.Age += particle.AgeRate * seconds;
    }
    std::erase_if(Particles, [](const Particle& particle) { return particle.Age >= 1; });
  }
  // Emitting comes after moving, so newborns still have age 0, by which `Draw` knows that they
  // have no step to take back.
  if (Emitting) Owed += Rate * seconds;
  if (Owed < 1) return;
  // A rate of 30 over 0.05 seconds owes 1.5: one is emitted and 0.5 is carried over. Particles
  // dropped for lack of capacity are not owed again.
  Emit(FloorToInt(Owed));
  Owed -= std::floor(Owed);
}

void ParticleSystem::Draw(DrawList& list, const WorldView& view) const {
  // Each step is a straight line, so the moment drawn lies on it. What was born since is drawn where it was born.
  const float taken = (1 - Clock::Current().Shown) * Advanced;
  for (const Particle& particle : Particles) {
    const float back = particle.Age > 0 ? taken : 0;
    const float age = particle.Age - particle.AgeRate * back;
    const Sprite& picture = *Pictures[particle.Picture];
    const float width = particle.Size * OverLife(SizeOverLife, age, 1.0f);
    // One factor serves both axes, so the height keeps the picture's proportions.
    const float scale = width * kPixelsPerUnit / picture.Size.X;
    const float angle = particle.Angle - particle.Spin * back + (AlignToVelocity ? AngleOf(particle.Velocity) : 0);
    const Affine place = Affine::From(particle.Position - particle.Velocity * back, angle, {scale, scale});
    // `MayShowIn` only tells whether there are particles at all, so each is tested against the
    // view here.
    if (!place.Bounds(picture.Bounds()).Overlaps(view.Area)) continue;
    const Color tint = particle.Tint * OverLife(ColorOverLife, age, kWhite);
    list.AddSprite(&picture, place, picture.Bounds(), Painted(tint));
  }
}
