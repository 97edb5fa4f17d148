#pragma once

#include <optional>

#include "platform/Engine.h"

/// Plays a game in a window until it is closed or the process is asked to end. The content lies beside the program's
/// folder, the saves in the user's data folder. Throws when there is no display or GL, or the content is broken.
void RunOnDesktop(const char* title, std::optional<Vec2> windowSize, EngineSetup setup);
