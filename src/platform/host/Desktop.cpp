#include "platform/host/Desktop.h"

#include <SDL.h>

#include <filesystem>
#include <random>

#include "platform/host/MutedStderr.h"
#include "platform/host/SdlHost.h"
#include "platform/prefs/FileStorage.h"
#include "platform/resources/Asset.h"

namespace {

/// How long to sleep when no frame is due, in milliseconds.
constexpr int kNapWhilePlaying = 1;
constexpr int kNapWhileHeld = 50;

double Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

std::string FindContent() {
  const std::unique_ptr<char, void (*)(void*)> program(SDL_GetBasePath(), SDL_free);
  const auto folder = (std::filesystem::path(program ? program.get() : ".") / "../content").lexically_normal();
  if (!is_directory(folder)) throw ContentError("there is no content at " + folder.string());
  return folder.string();
}

GlWindow OpenWindow(const char* title, std::optional<Vec2> size) {
  // Where GLX finds no driver, Xlib ends the process; EGL says so and returns.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  const MutedStderr whileSearching;
  return GlWindow::OnDisplay(title, size);
}

}  // namespace

void RunOnDesktop(const char* title, std::optional<Vec2> windowSize, EngineSetup setup) {
  FileStorage saves(FileStorage::UserFolder());
  setup.ContentFolder = FindContent();
  setup.Saves = &saves;
  setup.Seed = std::random_device()();

  // SDL turns SIGTERM and SIGINT into a request to quit, so the engine ends normally and writes what is unsaved.
  GlWindow window = OpenWindow(title, windowSize);
  SdlHost host(window, std::move(setup));
  while (!host.ShouldQuit()) {
    // Showing a picture waits for the display, where it can.
    if (!host.Tick(Now())) SDL_Delay(host.IsHeld() ? kNapWhileHeld : kNapWhilePlaying);
  }
}
