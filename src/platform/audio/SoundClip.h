#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources/Asset.h"

/// One instant of sound.
struct SoundFrame {
  std::int16_t Left = 0;
  std::int16_t Right = 0;
};

/// A sound effect or a piece of music. It stays compressed until it is heard.
class SoundClip {
 public:
  /// Reads only the headers of an Ogg Vorbis file; throws `ContentError` when they are not whole.
  SoundClip(std::string name, std::string ogg);

  /// A clip whose file is still being downloaded. It plays like any other, in silence until the file is there.
  SoundClip(std::string name, std::string awaitedFile, int frames, int rate);

  /// Where the Ogg file is missing, a `.length` file beside it, with its frames and rate, says that it is on its way.
  static Asset<SoundClip> Load(std::string_view path);
  static std::vector<std::string> List(std::string_view folder);

  /// The last part of its path.
  const std::string& Name() const { return ClipName; }

  /// Seconds at pitch 1.
  float Length() const { return static_cast<float>(static_cast<double>(Frames) / Rate); }

  int FrameCount() const { return Frames; }
  int SampleRate() const { return Rate; }

  /// Whether there is sound to read; until there is, each call looks for the awaited file.
  bool HasArrived() const;

 private:
  friend class ClipReader;

  std::string ClipName;
  std::string AwaitedFile;
  mutable std::string Ogg;
  int Frames = 0;
  int Rate = 0;
  mutable std::vector<SoundFrame> Decoded;  ///< All of a short clip, from the first time that it is read.
};
