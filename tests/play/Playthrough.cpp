/*
 * Plays a run frame by frame: the pilot touches, the game runs the frame, and then the report and
 * the watch on progress look at the outcome. A run ends when the player has set out and is back at
 * the start, and it fails if the ending of its road was not seen by then. Getting stuck or a
 * content fault stops it earlier.
 */
#include "play/Playthrough.h"

#include "platform/prefs/Prefs.h"
#include "player/PlayerBase.h"
#include "ui/GameOverWindow.h"

namespace {

/// With no new stage and no damage dealt. The true ending and its staff roll are the longest honest wait.
constexpr double kStuckSeconds = 300;

/// In one stage, however busy.
constexpr float kLongestStageSeconds = 900;

GameOptions OptionsFor(uint64_t seed, Road road) {
  using enum MainManager::BuildMode;
  return {.Mode = road == Road::Trial ? Trial : Release, .Seed = seed, .Newcomer = true};
}

}  // namespace

std::optional<Road> Playthrough::RoadNamed(std::string_view name) {
  if (name == "true-ending") return Road::TrueEnding;
  if (name == "bad-ending") return Road::BadEnding;
  if (name == "trial") return Road::Trial;
  return std::nullopt;
}

// The game has to stand before the pilot, whose constructor asks `MapManager` for the boss floor.
Playthrough::Playthrough(uint64_t seed, Road road) : Game(OptionsFor(seed, road)), Way(road), Player(road, ~seed) {}

bool Playthrough::Step() {
  Player.Step();
  Game.Run();
  Figures.Record(Player.IsThrowingTheFight());
  WatchProgress();
  if (!Game.Faults.empty()) Failure = "content fault: " + Game.Faults.front();

  // The run starts on floor 0 too, so this tells the start from the return.
  HasSetOut = HasSetOut || MainManager::Instance->FloorCount > 0;
  SawEnding = SawEnding || HasSeenTheEnding();
  if (!HasSetOut || !IsBackAtTheStart()) return Failure.empty();
  if (!SawEnding) Failure = "the run ended, but not with this road's ending";
  return false;
}

bool Playthrough::HasSeenTheEnding() const {
  if (Way == Road::Trial) return static_cast<bool>(Scene::Root().Find("ToBeContinuedObj"));
  return Game.Logged(Way == Road::TrueEnding ? "Oblivex True" : "Oblivex Bad") > 0;
}

bool Playthrough::IsBackAtTheStart() const {
  const MainManager& run = *MainManager::Instance;
  // After the true ending the run goes on until `StaffrollReach` is set, even if she already
  // stands at the start.
  const bool awaitsSave = SawEnding && Way == Road::TrueEnding && Prefs::GetInt("StaffrollReach") == 0;
  return run.FloorCount == 0 && run.b_ControllEnable && PlayerBase::Instance->b_Grounded && !awaitsSave;
}

void Playthrough::WatchProgress() {
  const bool isNewStage = std::exchange(StageCount, Figures.Stages().size()) != Figures.Stages().size();
  const int damage = GameOverWindow::Instance->Count_Damage;
  // The exchange comes first, so that the damage is noted even in a frame with a new stage.
  if (std::exchange(DamageDealt, damage) != damage || isNewStage) LastProgress = Time::RealNow();

  const Report::Stage& stage = Figures.Stages().back();
  // The second limit catches a fight that goes on dealing damage but does not end.
  if (Time::RealNow() - LastProgress > kStuckSeconds || stage.Seconds > kLongestStageSeconds) {
    const Vec2 place = PlayerBase::Instance->Position();
    Failure = Concat("stuck in ", stage.Name, " at ", place.X, ", ", place.Y);
  }
}
