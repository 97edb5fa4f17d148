#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"

/// Starts a game on the page's canvas and returns. From then on the page (`web/page/main.js`) calls `Tick` for each of
/// its frames; it has put the content into the file system, and is told of any error.
void StartInBrowser(const char* title, EngineSetup setup);

/// What the picture that waits to be shown lacks (`SdlHost::LateSprites`): nothing while none waits.
std::vector<std::pair<std::string, std::string>> LateSprites();
