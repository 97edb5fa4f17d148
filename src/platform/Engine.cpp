#include "platform/Engine.h"

#include <algorithm>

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

namespace {

#ifdef NDEBUG
constexpr bool kAssertions = false;
#else
constexpr bool kAssertions = true;
#endif

/// Names a state of the scene that a picture may show. Each is new to the program, so that a picture kept from one
/// engine never passes for a picture of the next.
uint64_t NewSceneState() {
  static uint64_t states = 0;
  return ++states;
}

/// Names the picture being composed while it lives. Each name is new to the program.
class Composing {
 public:
  explicit Composing(Clock& clock) : Clocks(clock) {
    static uint64_t pictures = 0;
    Clocks.Picture = ++pictures;
  }
  ~Composing() { Clocks.Picture = 0; }
  Composing(const Composing&) = delete;
  Composing& operator=(const Composing&) = delete;

 private:
  Clock& Clocks;
};

/// Throws where a picture would draw from a texture that has gone.
void CheckTextures(const RenderFrame& frame, const Texture& glyphs) {
  const auto held = [&](const Texture* texture) {
    return !texture || texture == &glyphs ||
           std::find(frame.Held.begin(), frame.Held.end(), texture) != frame.Held.end();
  };
  for (const RenderFrame::Layer& layer : frame.Layers) {
    if (!held(layer.Source)) throw std::logic_error("a scrolling layer draws from a texture that has gone");
  }
  for (const DrawList* list : {&frame.World, &frame.Overlay}) {
    for (const DrawList::Batch& batch : list->Batches()) {
      if (held(batch.Source)) continue;
      throw std::logic_error(Concat(list == &frame.World ? "the world's" : "the overlay's", " batch of '",
                                    list->NameOf(batch), "' draws from a texture that has gone"));
    }
  }
}

}  // namespace

/// Each may use those above it; the scene goes first when the engine ends.
struct Engine::Services {
  explicit Services(EngineSetup& setup)
      : Logger(setup.Listener),
        Containment(setup.ContainFaults),
        Randomness(setup.Seed),
        Fingers(setup.ScreenSize),
        Preferences(setup.Saves),
        Cache(setup.ContentFolder),
        World(setup.ScenePath, setup.PrepareScene),
        CheckPictures(setup.CheckPictures || kAssertions) {}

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

  /// What a picture composed now would show: new as each frame begins, and again where the frame's end, after its
  /// drawing, changed anything.
  uint64_t SceneState = NewSceneState();
  bool CheckPictures = false;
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
  Own->SceneState = NewSceneState();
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

  bool changed = Own->Routines.ResumeAtFrameEnd();
  changed |= Own->World.RemoveDestroyed();
  // The refreshes up to the next frame show what this did: an overlay composed for the drawing is out of date, and may
  // draw from textures that went with it.
  if (changed) Own->SceneState = NewSceneState();
}

void Engine::Compose(RenderFrame& frame, float shown) {
  Own->Clocks.Shown = shown;
  const Composing picture(Own->Clocks);
  // The interface stands still between two frames, so the refreshes there keep the overlay that shows it.
  const bool overlay = frame.OverlayState != Own->SceneState || frame.ScreenSize != Screen::Size();
  frame.World.NameBatches(Own->CheckPictures);
  frame.Overlay.NameBatches(Own->CheckPictures);
  Own->Visuals.Compose(frame, overlay);
  if (overlay) {
    Own->Canvases.Draw(frame.Overlay);
    frame.OverlayState = Own->SceneState;
  }
  Own->Sprites.ListLoaded(frame.Held);
  Own->Sprites.ListExpected(frame.Expected);
  if (Own->CheckPictures) CheckTextures(frame, Own->Canvases.Glyphs.Atlas());
}
