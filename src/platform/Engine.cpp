#include "platform/Engine.h"

#include "platform/adverts/AdvertCard.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorList.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/prefs/SavedPreferences.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SpriteIndex.h"
#include "platform/routines/Scheduler.h"
#include "platform/scene/Faults.h"
#include "platform/scene/Schema.h"
#include "platform/scene/Stage.h"
#include "platform/widgets/Interface.h"

/// Each may use those above it; the scene goes first when the engine ends.
struct Engine::Services {
  explicit Services(EngineSetup& setup)
      : Logger(setup.Listener),
        Containment(setup.ContainFaults),
        Randomness(setup.Seed),
        Fingers(setup.ScreenSize),
        Preferences(setup.Saves),
        Cache(setup.ContentFolder),
        World(setup.ScenePath, setup.PrepareScene) {}

  DebugLog Logger;
  Faults Containment;
  Clock Clocks;
  RandomStreams Randomness;
  InputState Fingers;
  SavedPreferences Preferences;
  ResourceCache Cache;
  SpriteIndex Sprites;
  LayerNames Layers;
  ComponentRegistry Registry;
  PhysicsWorld Bodies;
  Mixer Sound;
  AnimatorList Animators;
  RenderWorld Visuals;
  Interface Canvases;
  AdvertService Advertising;
  Stage World;
  Scheduler Routines;
};

Engine::Engine(EngineSetup setup) : Own(std::make_unique<Services>(setup)) {
  RenderWorld::RegisterComponents(Own->Registry);
  Interface::RegisterComponents(Own->Registry);
  Own->Registry.Add<AdvertCard>();
  Own->Registry.Add<RigidBody, BoxCollider, CircleCollider, PolygonCollider, TerrainCollider, AudioSource, Animator>();
  if (setup.RegisterComponents) setup.RegisterComponents(Own->Registry);
  Own->Routines.Failed = [](const void* owner, std::string_view name, const std::exception_ptr& fault) {
    Faults::Current().Contain(*static_cast<const Component*>(owner), name.empty() ? "a routine" : name, fault);
  };
}

Engine::~Engine() = default;

void Engine::Frame(float realSeconds, const std::function<void()>& draw) {
  Own->Clocks.BeginFrame(realSeconds);
  Own->Sound.Advance(Own->Clocks.RealDelta);
  Own->World.LoadIfDue();

  Own->Fingers.BeginFrame();
  Own->Canvases.BeginFrame();

  Own->World.RunFirstFrames();
  while (Own->Clocks.NextPhysicsStep()) {
    Own->World.RunPhysicsSteps();
    Own->Bodies.Step(Clock::kStep);
  }
  Own->World.RunFrames();
  Own->Routines.ResumeTimed();
  Own->Animators.Advance();
  Own->Visuals.AdvanceParticles(Time::Delta());

  Own->World.RemoveDestroyed();

  Own->Visuals.ReportVisibility();
  if (draw) draw();

  Own->Routines.ResumeAtFrameEnd();
  Own->World.RemoveDestroyed();
}

void Engine::Compose(RenderFrame& frame, float shown) {
  Own->Clocks.Shown = shown;
  // Nothing in the overlay changes between two frames, so a refresh between them keeps it as it is.
  const uint64_t now = Own->Clocks.Frame;
  const bool overlay = frame.OverlayFrame != now || frame.ScreenSize != Screen::Size();
  Own->Visuals.Compose(frame, overlay);
  if (overlay) {
    Own->Canvases.Draw(frame.Overlay);
    frame.OverlayFrame = now;
  }
  Own->Sprites.ListLoaded(frame.Held);
  Own->Sprites.ListExpected(frame.Expected);
}
