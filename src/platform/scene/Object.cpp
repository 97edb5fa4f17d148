/*
 * Keeps the tree of objects, their components and their activity consistent. A parent owns its
 * children through the plain pointers in `Below`, while `Above` only points back. Changes of
 * switch or parent end in `RefreshActivity`, which settles the flags of the whole subtree before
 * it refreshes any component. `Destroy` only marks the object and hands it to the `Stage`.
 */
#include "platform/scene/Object.h"

#include <algorithm>

#include "platform/Concat.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Schema.h"
#include "platform/scene/Stage.h"

// Steps and messages run game code that may add components and children, so the lists here are walked by index.

Object::Object(std::string name) : Name(std::move(name)) {}

// The body runs before the members are destroyed, so the children go before this object's own
// components.
Object::~Object() {
  for (Object* child : Below) delete child;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->Above = this;
  Below.push_back(child.release());
  return *Below.back();
}

void Object::SetParent(Ref<Object> parent) {
  if (parent.Get() == Above) return;
  // Taken before the links change, because both values depend on the parents. An object at 90
  // degrees in the world that moves under a parent at 50 gets a local angle of 40.
  const Pose world{Position(), Angle()};
  // The new parent is used first: should that throw, the object is still in its old place. The
  // object must already have a parent.
  parent->Below.push_back(this);
  std::erase(Above->Below, this);
  Above = parent.Get();
  SetPosition(world.Position);
  SetAngle(world.Angle);
  Snap();
  RefreshActivity();
}

Ref<Object> Object::AddChild(std::string name, bool active) {
  Object& child = Adopt(std::make_unique<Object>(std::move(name)));
  child.SetActive(active);
  return child;
}

Ref<Object> Object::Find(std::string_view path) {
  Object* at = this;
  if (path.starts_with('/')) {
    while (at->Above) at = at->Above;
  }
  while (at && !path.empty()) {
    const std::string_view step = path.substr(0, path.find('/'));
    // "Icons/FireIcon" loses six characters here, then the remaining eight, where `min` allows for
    // the missing slash. The slash of an absolute path leaves an empty first step, which is
    // skipped.
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    if (step == "..") {
      at = at->Above;
    } else if (step.starts_with('^')) {
      while (at && at->Name != step.substr(1)) at = at->Above;
    } else if (!step.empty() && step != ".") {
      const auto found = std::find_if(at->Below.begin(), at->Below.end(), [&](Object* o) { return o->Name == step; });
      at = found == at->Below.end() ? nullptr : *found;
    }
  }
  return at;
}

Ref<Object> Object::Require(std::string_view path) {
  const Ref<Object> found = Find(path);
  if (!found) FailMissing(Concat("child '", path, "'"));
  return found;
}

void Object::FailMissing(std::string_view what) const {
  std::string path = Name;
  for (const Object* at = Above; at; at = at->Above) path = Concat(at->Name, "/", path);
  throw ContentError(Concat("the object '", path, "' has no ", what));
}

// Runs no step, so a reader can still fill the fields; `AddComponent` refreshes at once.
// References to components survive growth of the list, which holds only pointers.
Component& Object::Attach(ComponentType& type) {
  Component& component = *Attached.emplace_back(type.Make());
  component.Owner = this;
  component.Class = &type;
  return component;
}

Component& Object::AddComponent(ComponentType& type) {
  Component& component = Attach(type);
  component.Refresh();
  return component;
}

bool Object::Send(std::string_view method, int argument) {
  bool received = false;
  // `|=` does not stop at the first receiver, so the others are called too.
  for (size_t i = 0; i < Attached.size(); ++i) received |= Attached[i]->Call(method, argument);
  return received;
}

bool Object::Receives(std::string_view method) const {
  return std::any_of(Attached.begin(), Attached.end(),
                     [&](const auto& component) { return component->Type().FindMethod(method) != nullptr; });
}

void Object::SetActive(bool active) {
  ActiveSelf = active;
  RefreshActivity();
}

void Object::RefreshActivity() {
  // Without a parent an object counts as inactive, as the top of a tree being read does.
  if (Active == (ActiveSelf && Above && Above->Active)) return;
  // The whole subtree changes before any step runs, so that a creation step can find its neighbours by tag.
  SpreadActivity();
  RefreshComponents();
}

void Object::SpreadActivity() {
  const bool active = ActiveSelf && Above->Active && !Retired;
  // Activity below depends only on this flag and the children's own switches, so an unchanged
  // object ends the walk. A child switched off itself stays off when its parent comes on.
  if (Active == active) return;
  Active = active;
  Snap();
  Stage::Current().ListTag(*this, active);
  for (Object* child : Below) child->SpreadActivity();
}

void Object::RefreshComponents() {
  for (size_t i = 0; i < Attached.size(); ++i) Attached[i]->Refresh();
  // If A leaves the list A, B, C during its steps, B slides into slot 0, and the index must stay
  // there to reach it.
  for (size_t i = 0; i < Below.size();) {
    Object* child = Below[i];
    child->RefreshComponents();
    // A child may have left for another parent during its steps.
    if (i < Below.size() && Below[i] == child) ++i;
  }
}

void Object::Destroy() {
  // A second call does nothing, so an object is condemned once.
  if (!std::exchange(Doomed, true)) Stage::Current().Condemn(*this);
}

void Object::DestroyChildren() {
  for (Object* child : Below) child->Destroy();
}

bool Object::HasTag(std::string_view tag) const { return LayerNames::Current().Tags[TagIndex] == tag; }

void Object::SetTag(std::string_view tag) {
  if (HasTag(tag)) return;
  // The stage is told before the index changes, while the object still has its old tag. An
  // inactive object is listed when it becomes active.
  if (Active) Stage::Current().ListTag(*this, false);
  TagIndex = TagNamed(tag);
  if (Active) Stage::Current().ListTag(*this, true);
}

void Object::SetLayer(std::string_view layer) { LayerIndex = LayerNamed(layer); }

void Object::ReportVisible(bool visible) {
  for (size_t i = 0; i < Attached.size(); ++i) {
    Component& component = *Attached[i];
    if (!component.Live) continue;
    visible ? component.OnVisible() : component.OnInvisible();
  }
}
