#pragma once

#include <unordered_map>
#include <vector>

#include "platform/math/Random.h"
#include "platform/math/Vec2.h"

class Object;

/// What a player sees coming: bullets, lasers and bodies. Like a person, she needs a moment to notice each, and expects
/// it to go on roughly as it is going; so curves, sudden turns and shots from close by catch her out.
class Threats {
 public:
  explicit Threats(uint64_t seed) : Eye(seed) {}

  /// Once a frame.
  void Watch();

  /// How bad it looks to be at a point so many seconds from now: 0 is clear, and each likely hit adds up to 1.
  float DangerAt(Vec2 point, float seconds) const;

 private:
  struct Sighting {
    Vec2 Position;
    float Angle = 0;
    int NoticedFrame = 0;
    int LastFrame = 0;

    /// Degrees by which its course is misjudged.
    float Error = 0;
  };

  /// A disc, drawn out along its angle if it has a length. Speeds are per second.
  struct Hazard {
    float Radius = 0;
    float Length = 0;
    float Weight = 1;
    Vec2 Position;
    Vec2 Velocity;
    float Angle = 0;
    float Turn = 0;
  };

  void WatchBullets();
  void WatchBodies();
  void WatchLasers();

  /// Takes the hazard's place and motion from an object, once that has been in sight for long enough.
  void See(const Object& object, Hazard hazard);

  Dice Eye;
  std::unordered_map<const Object*, Sighting> Sightings;
  std::vector<Hazard> Hazards;
  int Frame = 0;
};
