/*
 * Draws one fate from the seed and nudges the game toward it before each frame. Defeat acts in
 * every frame, while the other strokes come at random and only while time runs. Targets are found
 * by tag, and a stroke that finds none does nothing.
 */
#include "play/monkey/Luck.h"

#include "enemies/EnemyBase.h"
#include "player/PlayerBase.h"
#include "support/TestGame.h"
#include "ui/BaseUIs.h"

namespace {

constexpr int kMeanFramesBetweenStrokes = 90;

Ref<Object> AnyTagged(std::string_view tag, Dice& dice) {
  const std::vector<Object*>& objects = Scene::Tagged(tag);
  return objects.empty() ? nullptr : objects[dice.Below(std::ssize(objects))];
}

}  // namespace

Luck::Luck(uint64_t seed) : Whim(seed) {
  using enum Kind;
  // Repeats are weights: of eight entries Victory has three, None and Errand two each, and Defeat
  // one.
  constexpr std::array kFates{None, None, Victory, Victory, Victory, Errand, Errand, Defeat};
  Fate = kFates[Whim.Below(kFates.size())];
}

void Luck::Step() {
  PlayerBase& player = *PlayerBase::Instance;
  if (Fate == Kind::Defeat && player.PlayerLife > 0) {
    player.Debug_Inbinsible = false;
    player.PlayerLife = 1;
  }
  if (Time::IsStopped() || Whim.Below(kMeanFramesBetweenStrokes) > 0) return;
  if (Fate == Kind::Victory) FellAnEnemy();
  if (Fate == Kind::None || !TestGame::HasControl()) return;

  const MainManager& run = *MainManager::Instance;
  // On floor 0 any fate but None ends here, outside boss training and trials.
  if (run.FloorCount == 0 && !run.BossTrainingMode && !run.IsTrial()) return OpenAWindowOfTheBase();
  if (Fate == Kind::Errand) GoToSomethingUsable();
}

void Luck::FellAnEnemy() {
  const Ref<Object> target = AnyTagged("ActiveEnemy", Whim);
  const Ref<EnemyBase> enemy = target ? target->Get<EnemyBase>() : nullptr;
  // One more than the life left, so 41 for an enemy with 40.
  if (enemy) enemy->Damage({.DamagePopPos = enemy->Position(), .SetDamagePoint = enemy->EnemyLife + 1});
}

void Luck::OpenAWindowOfTheBase() {
  BaseUIs& base = *BaseUIs::Instance;
  Whim.Below(4) == 0 ? base.LifeUpperWindowPop() : base.BossTrainingWindowPop();
}

void Luck::GoToSomethingUsable() {
  const Ref<Object> usable = AnyTagged(Whim.Below(2) == 0 ? "AccsessObj" : "AccsesObjOut", Whim);
  if (usable && usable->Parent() != MainManager::Instance->PlayerEquips) {
    PlayerBase::Instance->Self().SetPosition(usable->Position());
  }
}
