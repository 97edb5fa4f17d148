#pragma once

#include "platform/Engine.h"
#include "platform/host/FramePacer.h"
#include "platform/host/GlWindow.h"
#include "platform/host/Speaker.h"
#include "platform/render/Renderer.h"

union SDL_Event;
struct SDL_WindowEvent;

/// Runs an engine in a window, with its touches and its sound. It has no loop of its own: the desktop and a browser
/// each call `Tick` in their own way. On a window that waits for the display, every refresh is drawn, at its own
/// moment between the last two frames.
class SdlHost {
 public:
  /// The window must outlive the host.
  SdlHost(GlWindow& window, EngineSetup setup);

  /// Takes in what has happened, runs a frame if one is due, and draws. `now` is the moment of the refresh, in
  /// seconds on any steady clock. Returns whether a picture was shown.
  bool Tick(double now);

  /// The player or the system has asked the game to end.
  bool ShouldQuit() const { return Quit; }

  /// Nobody can see the game, so it stands still and is silent.
  bool IsHeld() const { return Held; }

  /// The last frame lacks a picture that is still on its way. It is not shown, and none follows it, until that is here.
  bool IsLate() const { return Late; }

  /// What that frame lacks: the path of each sprite, then the file of its texture.
  std::vector<std::pair<std::string, std::string>> LateSprites() const;

  /// Holds the game while the GL context is gone, and draws everything anew once it is back.
  void SetContextLost(bool lost);

 private:
  void Handle(const SDL_Event& event);
  void Handle(const SDL_WindowEvent& event);
  void HandlePointer(const SDL_Event& event) const;
  void UpdateHold();
  void Draw(float shown);

  GlWindow& Window;
  Engine Game;
  Speaker Sound;
  std::optional<Renderer> Painter{std::in_place};
  RenderFrame Picture;
  FramePacer Pacer{Window.IsSynced()};

  /// The moment that the last picture showed, between the last two frames.
  float Shown = 1;
  bool Quit = false;
  bool Hidden = false;
  bool Held = false;
  bool Late = false;
};
