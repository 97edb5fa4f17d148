/*
 * Joins SDL's events, the engine, the pacer and the renderer. Each tick first takes in the events,
 * then asks the pacer whether to run a frame, draw a moment between frames or do nothing. A
 * picture whose textures are not ready is tried again on later ticks before the game moves on.
 * Hiding the window or losing the renderer holds the game.
 */
#include "platform/host/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/audio/Mixer.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SpriteIndex.h"

namespace {

/// No real finger has this number.
constexpr int kMouseFinger = -1;

// SDL gives keys without a character, such as the arrows, codes far above this, which would not
// fit the `char` passed on.
constexpr SDL_Keycode kLastCharacterKey = 127;

}  // namespace

SdlHost::SdlHost(GlWindow& window, EngineSetup setup)
    : Window(window), Game(std::move(setup)), Sound(Mixer::Current()) {
  // A touch must not arrive a second time as a mouse press, nor the other way round.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool SdlHost::Tick(double now) {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Events are read even during a hold, since the one that shows the window again is what ends it.
  if (Quit || Held) return false;
  if (Late) {
    // No frame runs while a picture is late. Restarting the pacer on each try keeps the wait from
    // counting as game time: after half a second of waiting, the next refresh adds one refresh at
    // most.
    Pacer.Restart();
    Draw(Shown);
    return !Late;
  }
  const std::optional<FramePacer::Refresh> refresh = Pacer.Tick(now);
  if (!refresh) return false;
  if (!refresh->Frame) {
    Draw(refresh->Shown);
    return !Late;
  }
  InputState::Current().ScreenSize = Window.PixelSize();
  Game.Frame(*refresh->Frame, [this, shown = refresh->Shown] { Draw(shown); });
  return !Late;
}

void SdlHost::SetContextLost(bool lost) {
  // The old renderer goes while its objects still belong to the context, and deleting them does nothing.
  Painter.reset();
  if (!lost) Painter.emplace();
  // An empty `Painter` counts as a reason to hold, so this must come after the renderer is dropped
  // or made anew.
  UpdateHold();
}

void SdlHost::Draw(float shown) {
  // Kept so that `Tick` can try a late picture again at the same moment.
  Shown = shown;
  Game.Compose(Picture, shown);
  Late = !Painter->Prepare(Picture);
  // Nothing is presented, so the window is left as it was.
  if (Late) return;
  Painter->Draw(Picture);
  Window.Present();
  Painter->LoadAhead(Picture);
}

std::vector<std::pair<std::string, std::string>> SdlHost::LateSprites() const {
  std::vector<std::pair<std::string, std::string>> sprites;
  // Many quads can show the same sprite; each pair is listed once.
  const auto add = [&](const Texture& texture, Vec2 texel) {
    std::pair sprite{std::string(SpriteIndex::Current().PathAt(texture, texel)), texture.File()};
    if (std::find(sprites.begin(), sprites.end(), sprite) == sprites.end()) sprites.push_back(std::move(sprite));
  };
  if (!Late || !Painter) return sprites;
  for (const Texture* texture : Painter->Lacking()) {
    for (const RenderFrame::Layer& layer : Picture.Layers) {
      // A layer is looked up by the middle of its texture.
      if (layer.Source == texture)
        add(*texture, Vec2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())} / 2);
    }
    for (const DrawList* list : {&Picture.World, &Picture.Overlay}) {
      for (const DrawList::Batch& batch : list->Batches()) {
        if (batch.Source != texture) continue;
        for (const DrawList::Quad& quad : list->QuadsOf(batch)) {
          // The mean of the corners lies inside the sprite, where a corner could touch its
          // neighbour: (0,0), (8,0), (8,8) and (0,8) give (4,4).
          add(*texture, (quad[0].Texel + quad[1].Texel + quad[2].Texel + quad[3].Texel) / 4);
        }
      }
    }
  }
  return sprites;
}

void SdlHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Quit = true;
      break;
    case SDL_WINDOWEVENT:
      Handle(event.window);
      break;
    case SDL_KEYDOWN:
      if (!event.key.repeat && event.key.keysym.sym <= kLastCharacterKey) {
        InputState::Current().KeyDown(static_cast<char>(event.key.keysym.sym));
      }
      break;
    default:
      HandlePointer(event);
  }
}

void SdlHost::Handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      InputState::Current().LoseFocus();
      break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      Hidden = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      Hidden = false;
      break;
  }
  UpdateHold();
}

void SdlHost::HandlePointer(const SDL_Event& event) const {
  InputState& input = InputState::Current();
  const auto mouseAt = [this](int x, int y) {
    const Vec2 size = Window.PointSize();
    // SDL counts y downward in window points; the input takes shares of the window with y upward.
    // In a window of 720 by 1280, a press at (180, 320) becomes (0.25, 0.75).
    return Vec2{static_cast<float>(x) / size.X, 1 - static_cast<float>(y) / size.Y};
  };
  // Keeps the low 31 bits of SDL's 64-bit number, so the result is never negative and cannot equal
  // `kMouseFinger`.
  const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & INT32_MAX); };
  const auto fingerAt = [&] { return Vec2{event.tfinger.x, 1 - event.tfinger.y}; };

  // A trackpad reports fingers too, but they are not on the screen.
  const bool isFinger = event.type >= SDL_FINGERDOWN && event.type <= SDL_FINGERMOTION;
  if (isFinger && SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        input.FingerDown(kMouseFinger, mouseAt(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      // The mouse acts as a finger only while its left button is down.
      if (event.motion.state & SDL_BUTTON_LMASK) {
        input.FingerMove(kMouseFinger, mouseAt(event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.FingerUp(kMouseFinger, mouseAt(event.button.x, event.button.y));
      break;
    case SDL_FINGERDOWN:
      input.FingerDown(finger(), fingerAt());
      break;
    case SDL_FINGERMOTION:
      input.FingerMove(finger(), fingerAt());
      break;
    case SDL_FINGERUP:
      input.FingerUp(finger(), fingerAt());
      break;
  }
}

void SdlHost::UpdateHold() {
  const bool held = Hidden || !Painter;
  // Goes on only when the state changes, so repeated window events neither pause the sound nor
  // save again.
  if (std::exchange(Held, held) == held) return;
  Sound.SetPaused(held);
  Pacer.Restart();
  if (!held) return;
  InputState::Current().LoseFocus();
  Prefs::Save();
}
