#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Plays outings in worker processes, each outing from a seed of its own, and prints a line for each as it ends. A
/// worker plays one outing at a time; one that dies costs only its outing, and a new worker takes its place.
class Troop {
 public:
  struct Totals {
    uint64_t Frames = 0;
    uint64_t MonkeyFrames = 0;
    uint64_t FaultsMade = 0;
    uint64_t InFallbacks = 0;
    int Failures = 0;
  };

  /// `replay` is the command that replays an outing, given its seed and a number of frames. With `faults`, each
  /// outing's game contains its faults, and a gremlin makes them.
  Troop(int workers, uint64_t outingFrames, uint64_t replayFrames, std::string replay, bool faults);

  /// Plays `count` outings, with the seeds from `firstSeed` on.
  Totals Play(uint64_t firstSeed, uint64_t count);

 private:
  struct Worker {
    pid_t Id = -1;

    /// Seeds go one way, and reports come back the other.
    int Orders = -1;
    int Reports = -1;

    /// The outing that it plays.
    std::optional<uint64_t> Seed;
  };

  void Hire(Worker& worker);
  void GiveWork(Worker& worker);
  void HearReport(Worker& worker);

  /// Waits for a worker that has ended, and says how it did if that was not well.
  std::optional<std::string> Bury(Worker& worker);
  void Fail(uint64_t seed, const std::string& what);

  int Size;
  uint64_t OutingFrames;
  uint64_t ReplayFrames;
  std::string Replay;
  bool MakesFaults;
  std::vector<Worker> Workers;
  uint64_t NextSeed = 0;
  uint64_t LastSeed = 0;
  Totals Played;
};
