#include "platform/host/Desktop.h"

#include <SDL.h>

#include <filesystem>
#include <random>

#include "platform/host/SdlHost.h"
#include "platform/prefs/FileStorage.h"
#include "platform/resources/Asset.h"

namespace {

/// How long to sleep when no frame is due, in milliseconds.
constexpr int kNapWhilePlaying = 1;
constexpr int kNapWhileHeld = 50;

std::string FindContent() {
  const std::unique_ptr<char, void (*)(void*)> program(SDL_GetBasePath(), SDL_free);
  const auto folder = (std::filesystem::path(program ? program.get() : ".") / "../content").lexically_normal();
  if (!is_directory(folder)) throw ContentError("there is no content at " + folder.string());
  return folder.string();
}

}  // namespace

void RunOnDesktop(const char* title, std::optional<Vec2> windowSize, EngineSetup setup) {
  FileStorage saves(FileStorage::UserFolder());
  setup.ContentFolder = FindContent();
  setup.Saves = &saves;
  setup.Seed = std::random_device()();

  // Wayland cannot run without this folder, and says so on stderr if SDL tries it.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");

  // SDL turns SIGTERM and SIGINT into a request to quit, so the engine ends normally and writes what is unsaved.
  GlWindow window = GlWindow::OnDisplay(title, windowSize);
  SdlHost host(window, std::move(setup));
  while (!host.ShouldQuit()) {
    if (!host.Tick()) SDL_Delay(host.IsHeld() ? kNapWhileHeld : kNapWhilePlaying);
  }
}
