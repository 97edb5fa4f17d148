#pragma once

#include <string>

#include "platform/Engine.h"
#include "platform/scene/Schema.h"

/// An engine with no game in it, for a small scene written in the test. The baked content is there to refer to.
class Sandbox {
 public:
  /// `scene` is what a scene file has under `children:`. It is built by the first frame. The set-up's content and scene
  /// are the sandbox's own.
  explicit Sandbox(const std::string& scene = "", EngineSetup setup = {});

  template <class... Classes>
  void Register() {
    ComponentRegistry::Current().Add<Classes...>();
  }

  /// Makes a content file that exists only in this test.
  static void AddFile(const std::string& path, const std::string& yaml);

  void Run(int frames = 1, float frameSeconds = Clock::kStep);

  Engine Platform;
};
