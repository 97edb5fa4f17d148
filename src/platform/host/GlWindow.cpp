#include "platform/host/GlWindow.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr Vec2 kPortraitSize{720, 1280};
constexpr int kSmallestSide = 160;

/// The share of the desktop's free height that a window takes at most; its title bar needs the rest.
constexpr float kDesktopShare = 0.92f;

/// A slower display must not be waited for, or it would slow the game.
constexpr int kSlowestSyncedRate = 59;

std::runtime_error SdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

Vec2 FittedSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kPortraitSize;
  return kPortraitSize * std::min({1.0f, desktop.h * kDesktopShare / kPortraitSize.Y, desktop.w / kPortraitSize.X});
}

/// Refreshes a second, where SDL knows.
std::optional<int> DisplayRate() {
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(0, &mode) != 0 || mode.refresh_rate == 0) return std::nullopt;
  return mode.refresh_rate;
}

void AskForGlEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
}

/// The driver stays loaded until the process ends: unloading it would leak all that it holds, once for each surface.
void StartOffscreenDriver() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL would turn a request to end into an event that nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  AskForGlEs3();
  SDL_GL_LoadLibrary(nullptr);
}

/// Left to itself the C library comes to keep blocks the size of a texture in its heap, which their coming and going
/// then fills with holes: a third of the game's memory. With a fixed limit each goes back to the system when freed.
void KeepTexturesOutOfTheHeap() {
#ifdef __GLIBC__
  constexpr int kLargestHeapBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
#endif
}

Vec2 Measure(SDL_Window* window, void (*getSize)(SDL_Window*, int*, int*)) {
  int width = 0;
  int height = 0;
  getSize(window, &width, &height);
  return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

}  // namespace

GlWindow::Video::Video(bool offscreen) {
  KeepTexturesOutOfTheHeap();
  if (offscreen) StartOffscreenDriver();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("cannot open the display");

  // With no display SDL falls back on drawing into memory, where nobody could play.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot open the display: none was found");
  }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow GlWindow::OnDisplay(const char* title, std::optional<Vec2> size) { return {title, size, false}; }

GlWindow GlWindow::Offscreen(Vec2 size) { return {"", size, true}; }

GlWindow::GlWindow(const char* title, std::optional<Vec2> size, bool offscreen)
    : System(offscreen), Window(nullptr, SDL_DestroyWindow), Context(nullptr, SDL_GL_DeleteContext) {
  AskForGlEs3();
  const Vec2 points = size ? *size : FittedSize();
  Window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FloorToInt(points.X),
                                FloorToInt(points.Y),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (Window) Context.reset(SDL_GL_CreateContext(Window.get()));
  if (!Context) throw SdlError("cannot open a window with OpenGL ES 3");
  if (offscreen) return;
  SDL_SetWindowMinimumSize(Window.get(), kSmallestSide, kSmallestSide);
  // A display whose rate is not known is waited for, so as not to tear, but it is not trusted to keep time: on a
  // virtual one, presenting may never wait.
  const std::optional<int> rate = DisplayRate();
  const bool synced = !rate || *rate >= kSlowestSyncedRate;
  Synced = SDL_GL_SetSwapInterval(synced ? 1 : 0) == 0 && synced && rate;
#ifdef __EMSCRIPTEN__
  // The page draws when the browser calls it before a refresh.
  Synced = true;
#endif
}

Vec2 GlWindow::PixelSize() const { return Measure(Window.get(), SDL_GL_GetDrawableSize); }

Vec2 GlWindow::PointSize() const { return Measure(Window.get(), SDL_GetWindowSize); }

void GlWindow::Present() const { SDL_GL_SwapWindow(Window.get()); }
