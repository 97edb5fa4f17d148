/*
 * Chooses an enemy to fight, has a Route planned to a place from which it can be hit, and tells
 * Flight whether to travel, charge or shoot. MarkFrom is the common ground: it works out what a
 * shot from a given place would hit, both for places on the route and for where she stands now.
 * Stalk and Approach refresh the quarry before they plan, while Wish judges whatever enemy the aim
 * would hit, which need not be the quarry.
 */
#include "play/Hunter.h"

#include "enemies/EnemyBase.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "play/Outfit.h"
#include "play/Route.h"
#include "player/PlayerBase.h"
#include "player/Targets.h"
#include "ui/GameOverWindow.h"

namespace {

/// Seconds without a hit after which she closes in, and then tries another quarry.
constexpr double kPatience = 8;

constexpr float kClosestReach = 0.6f;
constexpr float kNearEnough = 0.4f;
constexpr float kArrowRadius = 0.04f;

/// A small enemy this near leaves no time to charge.
constexpr float kAtHerHeels = 0.6f;

/// She makes for places well inside her reach, so that a hop or a dodge does not take her out of it.
constexpr float kStanceShare = 0.85f;

/// An enemy that takes more rapid shots than this is worth a charge.
constexpr int kMostRapidShots = 5;
constexpr int kLongestCharge = 3;

void ForEachTarget(const auto& visit) {
  for (const std::string_view tag : kTargetTags) {
    for (Object* target : Scene::Tagged(tag)) visit(*target);
  }
}

// Null for a target without an EnemyBase, for a Large one and for one with FixedInbisible set.
Ref<EnemyBase> IfVulnerable(const Object& target) {
  const Ref<EnemyBase> enemy = target.Get<EnemyBase>();
  return enemy && enemy->enemymode != EnemyBase::EnemyMode::Large && !enemy->FixedInbisible ? enemy : nullptr;
}

/// An enemy that a shot would hit, and how far the arrow would fly.
struct Mark {
  // Null when a shot would hit nothing of use. Distance may be set even then, so this has to be
  // tested first.
  Ref<EnemyBase> Enemy;
  float Distance = 0;
};

// The nearest target is picked whether or not it can be hurt, as the aim does, so a nearer
// invulnerable one spoils the place. Something else on the line may take the arrow, and then that
// is what gets judged.
Mark MarkFrom(Vec2 from) {
  const Object* nearest = nullptr;
  ForEachTarget([&](const Object& target) {
    if (!nearest || Distance(from, target.Position()) < Distance(from, nearest->Position())) nearest = &target;
  });
  if (!nearest) return {};

  const PlayerBase& player = *PlayerBase::Instance;
  const auto hit = Physics::LineCast(from, nearest->Position(), {player.GroundedLayer.Bits | player.KickLayer.Bits});
  if (!hit) return {};

  // The arrow has a width: two more lines, 0.04 to either side, must also be free of terrain.
  const Vec2 side = Rotated(hit->Point - from, 90).Normalized() * kArrowRadius;
  for (const Vec2 edge : {side, -side}) {
    if (Physics::LineCast(from + edge, hit->Point + edge, player.GroundedLayer)) return {};
  }
  return {IfVulnerable(hit->Other->Self()), Distance(from, hit->Point)};
}

/// 0 for rapid shots.
int ChargeLevelFor(const EnemyBase& enemy) {
  const PlayerBase& player = *PlayerBase::Instance;
  const float perLevel = Outfit::ChargeShot(1).Damage;
  // Without charge damage no level would help, and the division at the end would be by zero.
  if (perLevel == 0) return 0;

  using enum EnemyBase::EnemyMode;
  // At least 1, even with an empty quiver; with two arrows and a maximum level of 5 it is 2.
  const int longest = std::max(1, std::min({kLongestCharge, player.i_ChargeMaxLv, player.i_ArrowStock}));
  if (enemy.enemymode == Boss || enemy.enemymode == BossParts) {
    // A full quiver reloads nothing, so its last arrow is free.
    return player.i_ArrowStock == player.i_ArrowStockMax ? 0 : longest;
  }
  const float shots = std::ceil(enemy.EnemyLife / Outfit::RapidShot().Damage);
  // With life 50 and 12 damage a shot, five shots are needed: rapid fire if she has five arrows, a
  // charge if she has three. At 20 damage a level that charge would be ceil(2.5) = 3, cut to the
  // longest possible.
  if (shots <= static_cast<float>(std::min(kMostRapidShots, player.i_ArrowStock))) return 0;
  return std::min(longest, static_cast<int>(std::ceil(enemy.EnemyLife / perLevel)));
}

}  // namespace

void Hunter::ChooseQuarry() {
  const double now = Time::RealNow();
  if (std::exchange(DamageDealt, GameOverWindow::Instance->Count_Damage) != DamageDealt || !Quarry) LastHit = now;
  // Twice the patience, 16 seconds, counted from the later of the last hit and the choice, so a
  // new quarry gets its full time.
  const bool isBalked = now - std::max(LastHit, ChosenAt) > 2 * kPatience;
  if (Quarry && IfVulnerable(Quarry->Self()) && Quarry->Self().IsActive() && !isBalked && LastHit != now) return;

  ChosenAt = now;
  Quarry = nullptr;
  float least = Route::kNoWay;
  ForEachTarget([&](const Object& target) {
    // When balked, the order is drawn by lot, since the nearest would often be the same one again.
    const float rank = isBalked ? Whim.Float(0, 1) : Distance(PlayerBase::Instance->Position(), target.Position());
    if (rank >= least || !IfVulnerable(target)) return;
    least = rank;
    Quarry = IfVulnerable(target);
  });
}

float Hunter::ReachFor(const EnemyBase& enemy) const {
  const float reach = (ChargeLevelFor(enemy) > 0 ? Outfit::ChargeShot(1) : Outfit::RapidShot()).Reach;
  const bool keepsMissing = Time::RealNow() - LastHit > kPatience;
  // A reach of 2 shrinks to 1, but one of 1 only to 0.6.
  return keepsMissing ? std::max(kClosestReach, reach / 2) : reach;
}

void Hunter::Stalk(Route& route) {
  ChooseQuarry();
  if (Quarry) {
    // Any vulnerable enemy in the line of fire makes a place suitable, not just the quarry.
    const auto suits = [](Vec2 place) { return static_cast<bool>(MarkFrom(place).Enemy); };
    if (route.Plan(PlayerBase::Instance->Position(), Quarry->Position(), ReachFor(*Quarry) * kStanceShare, suits)) {
      return;
    }
  }
  Approach(route);
}

void Hunter::Approach(Route& route) {
  ChooseQuarry();
  const Vec2 here = PlayerBase::Instance->Position();
  // With no quarry, or no way to it, the route leads to where she already is.
  if (!Quarry || !route.Plan(here, Quarry->Position(), kNearEnough)) route.Plan(here, here, kNearEnough);
}

Flight::Wish Hunter::Wish() const {
  const PlayerBase& player = *PlayerBase::Instance;
  const Mark mark = MarkFrom(player.Position());
  if (!mark.Enemy || mark.Distance > ReachFor(*mark.Enemy)) return Flight::Wish::Travel;

  const bool isPressed = mark.Enemy->enemymode == EnemyBase::EnemyMode::Small && mark.Distance < kAtHerHeels;
  // With an empty quiver the answer is Charge, even when an enemy is at her heels.
  const bool isReady = player.i_ArrowStock > 0 && (isPressed || player.i_ChargeLv >= ChargeLevelFor(*mark.Enemy));
  return isReady ? Flight::Wish::Shoot : Flight::Wish::Charge;
}
