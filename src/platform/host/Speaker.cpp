#include "platform/host/Speaker.h"

#include <SDL.h>

#include "platform/audio/Mixer.h"
#include "platform/host/MutedStderr.h"

namespace {

#ifdef __EMSCRIPTEN__
/// About 46 ms: a page mixes between its frames, so the buffer has to outlast a slow one.
constexpr int kBufferFrames = 2048;
#else
/// About 12 ms: short enough for a shot to be heard with its picture.
constexpr int kBufferFrames = 512;
#endif

void FillBuffer(void* mixer, Uint8* bytes, int count) {
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

}  // namespace

Speaker::Speaker(Mixer& mixer) : Source(mixer) {
#ifndef __EMSCRIPTEN__
  const MutedStderr whileSearching;
#endif
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = Mixer::kChannels,
                             .samples = kBufferFrames,
                             .callback = FillBuffer,
                             .userdata = &mixer};
  Device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  Source.SetDeviceAttached(Device != 0);
  SetPaused(false);
}

Speaker::~Speaker() {
  if (Device != 0) SDL_CloseAudioDevice(Device);
  Source.SetDeviceAttached(false);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetPaused(bool paused) {
  if (Device != 0) SDL_PauseAudioDevice(Device, paused);
}
