#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/host/FramePacer.h"
#include "platform/render/RenderFrame.h"
#include "play/Pilot.h"
#include "play/monkey/Gremlin.h"
#include "play/monkey/Monkey.h"
#include "play/monkey/Referee.h"
#include "support/TestGame.h"

/// One start of the game, in a build mode, with a save and at a point of the run that the seed picks. The pilot plays
/// on from there; again and again a monkey breaks in, and after each the pilot must get the game going again. With
/// faults, the game contains them as it does once shipped, and a gremlin makes them.
class Outing {
 public:
  explicit Outing(uint64_t seed, bool faults = false);

  /// Plays for about that many frames: the last monkey's mess is always cleared up. Throws at the first fault.
  void Play(uint64_t frames);

  /// Takes over from the last monkey: once its fingers are off the screen, the pilot plays until the archer is the
  /// player's again. Throws if no touch gives control back.
  void Recover();

  /// The build mode and the floor, for a report.
  static std::string Whereabouts();

  /// Who has control, what is up, and what the last line sees: for a dead end.
  std::string StateOfPlay() const;

  /// The latest lines of the game's debug log.
  const std::deque<std::string>& LatestLines() const { return Game.LatestLines; }

  uint64_t Frames = 0;
  uint64_t MonkeyFrames = 0;

  /// The latest faults made that the game has contained; oldest first.
  std::deque<std::string> FaultsContained;

  /// The widgets that were pressed in the latest fits, with their frames; oldest first.
  std::deque<std::string> Presses;

  /// With faults.
  std::optional<Gremlin> Mischief;

 private:
  GameOptions RollOptions(uint64_t seed, bool faults);
  void SkipAhead();
  void PlayOn();
  void LetMonkeyIn();
  void NotePress();
  void PilotFrame();
  void Frame(float seconds);
  void ChangePilot();
  uint64_t NewSeed() { return Whim.Below(std::numeric_limits<int>::max()); }

  Dice Whim;
  MemoryStorage Files;
  TestGame Game;
  Referee Judge;
  std::optional<Pilot> Player;

  /// The frames that are composed are drawn as a host does on a display of 144 Hz: the frame's own refresh, and those
  /// between it and the next frame.
  RenderFrame Picture;
  FramePacer Display{true};
  double Now = 0;
  float FrameShown = 1;

  /// The pilot's frames since it last got anywhere, and what that is told by.
  int IdleFrames = 0;
  std::array<int, 2> Advance{};
};
