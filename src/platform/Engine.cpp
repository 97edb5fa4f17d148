#include "platform/Engine.h"

#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/routines/Scheduler.h"
#include "platform/scene/Schema.h"
#include "platform/scene/Stage.h"

/// Each may use those above it; the scene goes first when the engine ends.
struct Engine::Services {
  explicit Services(EngineSetup& setup)
      : Logger(setup.Listener),
        Randomness(setup.Seed),
        Fingers(setup.ScreenSize),
        Cache(setup.ContentFolder),
        World(setup.ScenePath, setup.PrepareScene) {}

  DebugLog Logger;
  Clock Clocks;
  RandomStreams Randomness;
  InputState Fingers;
  ResourceCache Cache;
  LayerNames Layers;
  ComponentRegistry Registry;
  Stage World;
  Scheduler Routines;
};

Engine::Engine(EngineSetup setup) : Own(std::make_unique<Services>(setup)) {
  if (setup.RegisterComponents) setup.RegisterComponents(Own->Registry);
}

Engine::~Engine() = default;

void Engine::Frame(float realSeconds, const std::function<void()>& draw) {
  Own->Clocks.BeginFrame(realSeconds);
  Own->World.LoadIfDue();

  Own->Fingers.BeginFrame();

  Own->World.RunFirstFrames();
  while (Own->Clocks.NextPhysicsStep()) {
    Own->World.RunPhysicsSteps();
  }
  Own->World.RunFrames();
  Own->Routines.ResumeTimed();

  Own->World.RemoveDestroyed();

  if (draw) draw();

  Own->Routines.ResumeAtFrameEnd();
  Own->World.RemoveDestroyed();
}
