#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Names.h"
#include "platform/math/Affine.h"
#include "platform/scene/Ref.h"

class Component;
class ComponentType;

template <class T>
ComponentType& TypeOf();

/// A node of the scene or of a template: a name, a place, children, and the components that give it behaviour.
class Object final : public Referent {
 public:
  std::string Name;

  explicit Object(std::string name);
  ~Object();

  // The tree.

  /// Objects at the top of the scene have the scene's root as their parent.
  Ref<Object> Parent() const { return Above; }

  /// In order. Copy the list before walking it if the walk adds children or moves them elsewhere.
  const std::vector<Object*>& Children() const { return Below; }
  int ChildCount() const { return static_cast<int>(Below.size()); }

  /// Makes this the last child of `parent`, keeping its position and angle in the world and its local scale.
  void SetParent(Ref<Object> parent);

  /// Follows a path of names, active or not: "Icons/FireIcon", "../Sibling", "." or, from the nearest ancestor of
  /// that name, "^Window/Title", or from the top of the tree, "/Player/Bow". Empty when it leads nowhere.
  Ref<Object> Find(std::string_view path);

  /// A new, empty last child. Components added while it is inactive can be set up before their creation step.
  Ref<Object> AddChild(std::string name, bool active = true);

  // Components.

  /// The first component of a class, or nothing.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : Attached) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }

  /// The object at a path, which content must provide.
  Ref<Object> Require(std::string_view path);

  /// The component of the object at a path, which content must provide.
  template <class T>
  Ref<T> Require(std::string_view path = ".") {
    const Ref<Object> object = Require(path);
    const Ref<T> component = object->Get<T>();
    if (!component) object->FailMissing(TypeName<T>());
    return component;
  }

  /// Adds a component from code (include Schema.h). On an active object it is created and enabled at once.
  template <class T>
  Ref<T> Add() {
    return static_cast<T&>(AddComponent(TypeOf<T>()));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return Attached; }

  /// Calls the method of that name on every component that has one, at once. False when none has.
  bool Send(std::string_view method, int argument = 0);
  bool Receives(std::string_view method) const;

  // State.

  /// On, under parents that are all on, in the scene.
  bool IsActive() const { return Active; }
  bool IsActiveSelf() const { return ActiveSelf; }

  /// Switching off also stops the routines of this object and of those under it.
  void SetActive(bool active);

  /// Its components get no further step, and it is gone with all under it before the frame is drawn.
  void Destroy();
  void DestroyChildren();

  /// Destroyed this frame, itself or with an object above it: it is still there, but takes no further part.
  bool IsDestroyed() const { return Doomed || (Above && Above->IsDestroyed()); }

  bool HasTag(std::string_view tag) const;
  void SetTag(std::string_view tag);

  int Layer() const { return LayerIndex; }

  /// To be set before the object's colliders are enabled.
  void SetLayer(std::string_view layer);

  /// For the renderer: tells the components that the object has come into view or left it.
  void ReportVisible(bool visible);

  // Place. Angles are degrees, counter-clockwise.

  Vec2 LocalPosition() const { return Local.Position; }
  float LocalAngle() const { return Local.Angle; }
  Vec2 Scale() const { return LocalScale; }
  void SetLocalPosition(Vec2 position);
  void SetLocalAngle(float degrees);
  void SetScale(Vec2 scale);

  Vec2 Position() const { return Transform().Origin; }
  float Angle() const { return Above ? Above->Angle() + Local.Angle : Local.Angle; }
  Vec2 Up() const { return Heading(Angle()); }
  Vec2 Right() const { return Heading(Angle() - 90); }
  void SetPosition(Vec2 position);
  void SetAngle(float degrees) { SetLocalAngle(Above ? degrees - Above->Angle() : degrees); }
  void Move(Vec2 offset) { SetPosition(Position() + offset); }
  void Turn(float degrees) { SetLocalAngle(Local.Angle + degrees); }

  /// From the object's own plane into the world.
  const Affine& Transform() const {
    if (Moved) RefreshTransform();
    return World;
  }

  /// As `Transform`, but at the moment drawn: between where the last two frames left it, or in slow motion the last
  /// two physics steps.
  Affine DrawnTransform() const;

  /// Has drawing show this frame's moves at once rather than on the way from where the last frame left it: for a jump
  /// to another place. Coming into use and changing parent do this, and so does a move too far for a frame.
  void Snap();

  /// Whether this frame's moves of it, or of an object above it, are drawn at once.
  bool IsSnapped() const;

 private:
  friend class Component;
  friend class Copier;
  friend class ObjectReader;
  friend class Stage;

  struct Pose {
    Vec2 Position;
    float Angle = 0;
  };

  Object& Adopt(std::unique_ptr<Object> child);
  Component& Attach(ComponentType& type);
  Component& AddComponent(ComponentType& type);
  [[noreturn]] void FailMissing(std::string_view what) const;

  void RefreshActivity();
  void SpreadActivity();
  void RefreshComponents();

  void BeginMove();
  void MarkMoved();
  void RefreshTransform() const;

  /// Has no picture keep where it and all under it are drawn.
  void ForgetDrawn();

  /// Where it is drawn at the moment being drawn, in its parent's plane.
  Pose DrawnPose() const;

  /// Whether the way from `from` to where it is now, in its parent's plane, is too long to draw in one frame.
  bool IsJump(Vec2 from) const;

  Pose Local;
  Pose BeforeStep;
  Pose BeforeFrame;

  /// The physics step that last moved it, or 0 if a frame step has since.
  uint64_t MovedInStep = 0;

  /// The frame that last moved it, and whether that frame's moves are drawn at once.
  uint64_t MovedInFrame = 0;
  bool Snapped = false;
  mutable bool Moved = true;
  bool WatchedForMoves = false;
  bool ActiveSelf = true;
  bool Active = false;
  bool Doomed = false;
  bool Retired = false;
  int TagIndex = 0;
  int LayerIndex = 0;
  Object* Above = nullptr;

  /// Owned.
  std::vector<Object*> Below;
  Vec2 LocalScale{1, 1};
  mutable Affine World;

  /// `Local` as a map into the parent's plane, made with `World`.
  mutable Affine LocalMap;

  /// `DrawnTransform` as the picture `DrawnFor` worked it out, which all that lies under the object draws from; 0 where
  /// no picture has it since the object or one above it last moved.
  mutable uint64_t DrawnFor = 0;
  mutable Affine Drawn;
  std::vector<std::unique_ptr<Component>> Attached;
};
