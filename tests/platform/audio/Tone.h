#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/audio/SoundClip.h"

constexpr int kTonePeriod = 20;  // frames
constexpr float kToneLevel = 0.5f;

/// A sine wave that starts at 0, encoded by the tool that bakes the game's sounds.
inline std::string ToneOgg(int frames) {
  const std::string command = "sox -r 44100 -n -c 2 -C 10 -t ogg - synth " + std::to_string(frames) + "s sine " +
                              std::to_string(44100 / kTonePeriod) + " vol " + std::to_string(kToneLevel);
  std::string ogg;
  std::FILE* pipe = popen(command.c_str(), "r");
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) ogg += static_cast<char>(byte);
  pclose(pipe);
  return ogg;
}

inline std::shared_ptr<const SoundClip> Tone(int frames) {
  return std::make_shared<SoundClip>("Tone", ToneOgg(frames));
}
