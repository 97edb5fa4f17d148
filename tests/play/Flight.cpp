#include "play/Flight.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/Finger.h"
#include "play/Route.h"
#include "play/Threats.h"
#include "player/PlayerBase.h"
#include "support/TestGame.h"

namespace {

// The hand, in frames: three or four gestures a second.
constexpr int kPressFrames = 3;
constexpr int kDragFrames = 3;
constexpr int kGlanceFrames = 8;
constexpr int kTapRecovery = 12;
constexpr int kShortDash = 9;
constexpr int kLongDash = 16;

constexpr int kDashDirections = 16;
constexpr float kWobbleDegrees = 10;

/// Pixels that a flick goes beyond the dead margin.
constexpr float kFlickExcess = 40;

// What a player learns of the archer's motion, in units and seconds.
constexpr float kGravity = 5.9f;
constexpr float kJumpSpeed = 2.5f;
constexpr float kHopSpeed = 0.83f;
constexpr float kDashSpeed = 2;
constexpr float kGroundDashLevelSeconds = 0.15f;
constexpr float kBodyRadius = 0.08f;

// How far ahead a move is pictured, and how finely.
constexpr int kForesightFrames = 36;
constexpr int kSampleFrames = 2;

// Costs, in units of the way to go.
constexpr float kDangerCost = 1.5f;
constexpr float kWishWorth = 0.7f;
constexpr float kFlickCost = 0.04f;

/// On the way somewhere, each move may seem this much worse than it is. Round a corner no single dash gains anything,
/// and she would hang there for good.
constexpr float kDoubt = 0.15f;

/// Moves a point as far as the terrain lets it, sliding along what it meets.
void Slide(Vec2& position, Vec2& velocity, float seconds) {
  for (const Vec2 axes : {Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 1}}) {
    const Vec2 next = position + velocity * axes * seconds;
    if (Physics::OverlapCircle(next, kBodyRadius, PlayerBase::Instance->GroundedLayer)) continue;
    position = next;
    velocity = velocity * axes;
    return;
  }
  velocity = {};
}

}  // namespace

void Flight::Steer(Finger& finger, const Intent& intent) {
  Move best;
  std::optional<float> least;
  const auto consider = [&](const Move& move) {
    const std::optional<float> cost = CostOf(move, finger, intent);
    if (!cost || (least && *least <= *cost)) return;
    best = move;
    least = cost;
  };

  consider({Gesture::Rest, kGlanceFrames});
  consider({Gesture::Hold, kGlanceFrames});
  consider({Gesture::Tap, kTapRecovery});
  for (int direction = 0; direction < kDashDirections; ++direction) {
    const float angle = 360.0f * static_cast<float>(direction) / kDashDirections;
    for (const int frames : {kShortDash, kLongDash}) consider({Gesture::Flick, frames, angle});
  }
  Make(best, finger);
}

std::optional<float> Flight::CostOf(const Move& move, const Finger& finger, const Intent& intent) {
  const PlayerBase& player = *PlayerBase::Instance;
  if (move.How == Gesture::Rest && finger.IsDown()) return std::nullopt;
  if (move.How == Gesture::Hold && (player.b_Grounded || (finger.IsDown() && !player.b_Chargeng))) return std::nullopt;

  const bool lifts = move.How == Gesture::Tap || move.How == Gesture::Flick;
  const int lead = (lifts && !finger.IsDown() ? kPressFrames : 0) + (move.How == Gesture::Flick ? kDragFrames : 0);
  const float doubt = intent.Wants == Wish::Travel ? Hand.Float(0, kDoubt) : 0;
  return CostOfPath(move, lead, intent.Caution) + doubt - Preference(move, intent.Wants);
}

/// She stays where she is for the lead, flies for the move's frames, and is then taken to hover.
float Flight::CostOfPath(const Move& move, int leadFrames, float caution) const {
  const PlayerBase& player = *PlayerBase::Instance;
  Vec2 position = player.Position();
  Vec2 velocity = player.RB2D->Velocity;
  if (move.How == Gesture::Tap) velocity = {0, player.b_Grounded ? kJumpSpeed : kHopSpeed};
  if (move.How == Gesture::Flick) velocity = Heading(move.Angle) * kDashSpeed;
  const float levelSeconds = move.How == Gesture::Flick && player.b_Grounded ? kGroundDashLevelSeconds : 0;

  constexpr float kSampleSeconds = kSampleFrames * Clock::kStep;
  float danger = 0;
  for (int frame = kSampleFrames; frame <= kForesightFrames; frame += kSampleFrames) {
    const int flown = frame - leadFrames;
    if (move.How != Gesture::Hold && flown > 0 && flown <= move.Frames + 1) {
      if (static_cast<float>(flown) * Clock::kStep > levelSeconds) velocity.Y -= kGravity * kSampleSeconds;
      Slide(position, velocity, kSampleSeconds);
    }
    // What is further off leaves time for another move.
    const float urgency = 1 - static_cast<float>(frame) / (kForesightFrames + kGlanceFrames);
    danger += urgency * Dangers.DangerAt(position, static_cast<float>(frame) * Clock::kStep);
  }
  return Way.DistanceFrom(position) + caution * kDangerCost * danger;
}

float Flight::Preference(const Move& move, Wish wish) {
  if (move.How == Gesture::Flick) return -kFlickCost;
  if (wish == Wish::Travel) return 0;

  // She can only charge or shoot in the air, and the tap that gets her there is a jump.
  const bool holds = wish == Wish::Charge && !PlayerBase::Instance->b_Grounded;
  return move.How == (holds ? Gesture::Hold : Gesture::Tap) ? kWishWorth : 0;
}

void Flight::Make(const Move& move, Finger& finger) {
  const Vec2 field = TestGame::Field();
  if (move.How != Gesture::Rest && !finger.IsDown()) {
    finger.Press(field);
    finger.Rest(kPressFrames - 1);
  }
  if (move.How == Gesture::Flick) {
    const ConfigHolder& config = *ConfigHolder::Instance;
    const Vec2 dash = Heading(move.Angle + Hand.Float(-kWobbleDegrees, kWobbleDegrees));
    finger.Rest(kDragFrames - 1);
    finger.MoveTo(field + dash * config.MoveInvertGet() * (config.DeadMagin + kFlickExcess));
  }
  if (move.How == Gesture::Tap || move.How == Gesture::Flick) finger.Lift();
  finger.Rest(move.Frames);
}
