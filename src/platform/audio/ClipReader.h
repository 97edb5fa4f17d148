#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/audio/SoundClip.h"

struct stb_vorbis;

/// Gives the frames of a clip. A short clip is decoded once for all its readers; a long one is decoded piece by
/// piece, so it is cheapest read in order. What cannot be decoded is silent.
class ClipReader {
 public:
  explicit ClipReader(const SoundClip& clip);

  /// `index` must be below the clip's frame count.
  SoundFrame At(int index) {
    if (index < WindowStart || index >= WindowStart + std::ssize(Window)) MoveWindow(index);
    return Window[index - WindowStart];
  }

 private:
  struct CloseDecoder {
    void operator()(stb_vorbis* decoder) const;
  };

  void MoveWindow(int index);
  void Decode(std::span<SoundFrame> frames);

  std::unique_ptr<stb_vorbis, CloseDecoder> Decoder;
  std::vector<SoundFrame> Buffer;
  std::span<const SoundFrame> Window;  ///< The frames at hand: the whole clip, or the buffer.
  int WindowStart = 0;
};
