#pragma once

#include <cstdint>

class Mixer;

/// Plays a mixer on the system's sound device. Where there is none it does nothing, and the game runs in silence.
class Speaker {
 public:
  explicit Speaker(Mixer& mixer);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  void SetPaused(bool paused);

 private:
  Mixer& Source;
  uint32_t Device = 0;
};
