#include "platform/host/browser/Browser.h"

#include <SDL.h>
#include <emscripten.h>

#include <random>

#include "platform/host/SdlHost.h"
#include "platform/host/browser/BrowserStorage.h"
#include "platform/host/browser/Imports.h"

namespace {

constexpr char kContentFolder[] = "/content";

/// Lives as long as the page.
SdlHost* Host = nullptr;

/// Hands an exception to the page in words, which is more than JavaScript could make of it.
void Reporting(const auto& action) {
  try {
    action();
  } catch (const std::exception& error) {
    PageThrow(error.what());
  }
}

}  // namespace

void StartInBrowser(const char* title, EngineSetup setup) {
  static BrowserStorage saves;
  setup.ContentFolder = kContentFolder;
  setup.Saves = &saves;
  setup.Seed = std::random_device()();

  // SDL would take the whole window's keys, and with them the browser's own.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  Reporting([&] {
    static GlWindow window = GlWindow::OnDisplay(title, std::nullopt);
    static SdlHost host(window, std::move(setup));
    Host = &host;
  });
}

std::vector<std::pair<std::string, std::string>> LateSprites() { return Host->LateSprites(); }

/// Draws the refresh at `milliseconds`, the time that the browser gives it, and runs a frame first if one is due.
/// Returns whether the game is waiting for a picture.
extern "C" EMSCRIPTEN_KEEPALIVE bool Tick(double milliseconds) {
  Reporting([milliseconds] { Host->Tick(milliseconds / 1000); });
  return Host->IsLate();
}

extern "C" EMSCRIPTEN_KEEPALIVE void SetContextLost(bool lost) {
  Reporting([lost] { Host->SetContextLost(lost); });
}
