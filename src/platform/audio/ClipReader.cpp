/*
 * Decodes Ogg Vorbis clips with stb_vorbis and keeps a window of frames at hand. A clip of up to 5
 * seconds is decoded into the clip itself, where later readers find it; a longer one goes through
 * a buffer that is refilled as reading moves on.
 */
#include "platform/audio/ClipReader.h"

#include <algorithm>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace {

constexpr float kLongestDecodedClip = 5;  // seconds
constexpr int kBufferFrames = 2048;
constexpr int kChannels = 2;

}  // namespace

void ClipReader::CloseDecoder::operator()(stb_vorbis* decoder) const { stb_vorbis_close(decoder); }

ClipReader::ClipReader(const SoundClip& clip) : Window(clip.Decoded) {
  if (!Window.empty()) return;
  const auto* bytes = reinterpret_cast<const unsigned char*>(clip.Ogg.data());
  Decoder.reset(stb_vorbis_open_memory(bytes, static_cast<int>(clip.Ogg.size()), nullptr, nullptr));

  const bool streamed = clip.Length() > kLongestDecodedClip;
  std::vector<SoundFrame>& frames = streamed ? Buffer : clip.Decoded;
  frames.resize(streamed ? kBufferFrames : clip.FrameCount());
  Decode(frames);
  Window = frames;
  if (!streamed) Decoder.reset();
}

void ClipReader::MoveWindow(int index) {
  // Reading in order needs no seek: when 2048 follows a window from 0, frame 2047 moves to the
  // front, the window starts there and the decoder goes on at 2048.
  if (index == WindowStart + kBufferFrames) {
    // The last frame stays, since blending between two frames may step back to it.
    Buffer.front() = Buffer.back();
    WindowStart = index - 1;
    Decode(std::span(Buffer).subspan(1));
    return;
  }
  if (Decoder && !(index == 0 ? stb_vorbis_seek_start(Decoder.get()) : stb_vorbis_seek(Decoder.get(), index))) {
    // Without a decoder, whatever is read from here on is silence.
    Decoder.reset();
  }
  WindowStart = index;
  Decode(Buffer);
}

void ClipReader::Decode(std::span<SoundFrame> frames) {
  static_assert(sizeof(SoundFrame) == kChannels * sizeof(short));
  // Frames that the decoder does not deliver, as past the clip's end, stay silent.
  std::fill(frames.begin(), frames.end(), SoundFrame{});
  if (!Decoder) return;
  stb_vorbis_get_samples_short_interleaved(Decoder.get(), kChannels, reinterpret_cast<short*>(frames.data()),
                                           static_cast<int>(frames.size()) * kChannels);
}
