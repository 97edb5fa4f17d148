#pragma once

#include "play/Finger.h"
#include "play/Flight.h"
#include "play/Hunter.h"
#include "play/Menus.h"
#include "play/Route.h"
#include "play/Threats.h"

/// The ways through the game.
enum class Road { TrueEnding, BadEnding, Trial };

/// A decent player, made of code. It reads the scene and acts by touches alone; the one exception is that it switches
/// `Debug_Inbinsible` on while the archer is on her last life. It follows no script, so it can take
/// over any game at any point. Its dice are its own.
class Pilot {
 public:
  Pilot(Road road, uint64_t seed);

  /// Looks at the game, and touches the screen for the frame to come.
  void Step();

  /// On the road to the bad ending, from a floor that the seed picks until she has paid her gemstones to continue.
  bool IsThrowingTheFight() const;

 private:
  void Decide();
  void Fight();
  void TakeLesson();
  void ChargeAndShoot();
  void RunErrands();
  void GoAndUse(Object& object);

  /// Ends a hover and lifts the finger, without which no button answers. False if both were so already.
  bool FreeTheHand();

  /// The `AreaLv` from which the fight is thrown, if ever.
  std::optional<int> FallLevel;

  /// The stall or potion that she is making for. She keeps to it, or two would pull her to and fro.
  Ref<Object> Errand;
  Dice Whim;
  Finger Hand;
  Route Way;
  Threats Dangers;
  Flight Wings;
  Hunter Bow;
  Menus Screens;
};
