#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/math/Vec2.h"

class ComponentRegistry;
class LogListener;
class Object;
class Storage;
struct RenderFrame;

/// What a host and a game give the engine.
struct EngineSetup {
  std::string ContentFolder;
  std::string ScenePath;
  std::function<void(ComponentRegistry&)> RegisterComponents;

  /// Sees the scene's objects at every load, before their creation steps.
  std::function<void(Object& root)> PrepareScene;

  /// In device pixels.
  Vec2 ScreenSize{720, 1280};
  uint64_t Seed = 0;
  LogListener* Listener = nullptr;

  /// Where progress is kept; it must outlive the engine. With none, progress ends with the engine.
  Storage* Saves = nullptr;

  /// Whether a fault in a component's step or routine is written down and outlived, or ends the frame (`Faults`).
  bool ContainFaults = false;

  /// Whether each picture is checked as it is composed, as it always is in a build with assertions: a batch that draws
  /// from a texture that the game no longer holds throws, with the name of its first sprite.
  bool CheckPictures = false;
};

/// Owns the platform's services and runs the frame. One exists at a time.
class Engine {
 public:
  explicit Engine(EngineSetup setup);
  ~Engine();

  /// The first frame also builds the scene. `draw` runs where the frame is ready to be seen.
  void Frame(float realSeconds, const std::function<void()>& draw = {});

  /// Fills in a picture of the scene for the `Renderer`, at a moment from where the frame before the last left it (0)
  /// to where the last frame did (1). Moving things are drawn on their way between the two, and the interface as it
  /// stands: a `frame` composed before keeps its overlay while the scene has not changed since.
  void Compose(RenderFrame& frame, float shown = 1);

 private:
  struct Services;

  std::unique_ptr<Services> Own;
};
