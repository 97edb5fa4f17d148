#pragma once

#include <array>

#include "platform/math/Color.h"
#include "platform/resources/Asset.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Object.h"
#include "platform/scene/Time.h"

template <class T>
class Schema;
class Widget;

/// A piece of behaviour on an object. A class overrides the steps that it needs, and says in
/// `static void Describe(Schema<Class>&)` what content may set and what may be called by name.
class Component : public Referent {
 public:
  virtual ~Component() = default;

  /// The object that this sits on.
  Object& Self() const { return *Owner; }
  Vec2 Position() const { return Owner->Position(); }

  Ref<Object> Require(std::string_view path) const { return Owner->Require(path); }

  template <class T>
  Ref<T> Require(std::string_view path = ".") const {
    return Owner->Require<T>(path);
  }

  /// The component's own switch. A disabled component gets no steps, but its routines go on.
  bool IsEnabled() const { return Enabled; }
  void SetEnabled(bool enabled);

  /// Enabled, on an active object.
  bool IsLive() const { return Live; }

  /// Runs a routine at once up to its first wait, and from there on until it ends or is stopped.
  void Start(Routine routine);

  /// Calls a described method, and starts the routine that it returns under that name. False when there is none.
  bool Call(std::string_view method, int argument = 0);

  /// Stops the routines that `Call` started under that name.
  void Stop(std::string_view method);

  /// A routine that stops itself runs on to its next wait.
  void StopAllRoutines();

  const ComponentType& Type() const { return *Class; }

  /// This, if it is a widget: a canvas's walk asks every component that it passes, and a cast would cost it dear.
  virtual Widget* AsWidget() { return nullptr; }

 protected:
  /// Once, when the object is first active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}

  /// Once, before the first physics or frame step.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep();
  virtual void OnFrame();

  /// The object's sprite has come into the camera's view, or left it.
  virtual void OnVisible() {}
  virtual void OnInvisible() {}

  /// After `WatchMoves`: the object's transform is about to change, for the first time since it was last read.
  /// Only note it here; read the transform later.
  virtual void OnMove() {}

  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  void WatchMoves() { Owner->WatchedForMoves = true; }

 private:
  friend class Copier;
  friend class Object;
  friend class ObjectReader;
  friend class Stage;

  enum Step { kFirstFrame, kPhysicsStep, kFrame, kStepCount };
  static constexpr int kUnlisted = -1;

  /// Runs whichever of the creation, enabling and disabling steps are due.
  void Refresh();
  void Launch(Routine routine, std::string_view name);

  Object* Owner = nullptr;
  ComponentType* Class = nullptr;

  /// Where it stands in the stage's list for each step.
  std::array<int, kStepCount> Places{kUnlisted, kUnlisted, kUnlisted};
  bool Enabled = true;
  bool Created = false;
  bool Started = false;
  bool Live = false;
  bool HasRoutines = false;
};
