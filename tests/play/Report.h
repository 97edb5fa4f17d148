#pragma once

#include <iosfwd>
#include <string>
#include <vector>

/// The figures of a run, floor by floor and boss phase by boss phase.
class Report {
 public:
  struct Stage {
    /// "base", a floor such as "2-3", or a part of one such as "2-7 phase 1".
    std::string Name;

    /// Real seconds, windows included, and those of them in which the archer was fighting.
    float Seconds = 0;
    float FightSeconds = 0;
    int Hits = 0;

    /// The hits that came on her last life, and would have ended the run.
    int FatalHits = 0;

    /// The rapid shots that the floor's weakest and toughest small enemy take, with what she wore on arriving.
    int FewestShots = 0;
    int MostShots = 0;
  };

  /// After each frame. A fight that is thrown is kept apart, so as not to spoil the floor's figures.
  void Record(bool isThrown);

  const std::vector<Stage>& Stages() const { return All; }
  void Print(std::ostream& out) const;

 private:
  std::vector<Stage> All;
  int HitsCounted = 0;
};
