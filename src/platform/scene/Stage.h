#pragma once

#include <functional>

#include "platform/scene/Component.h"

/// Holds the running scene: its objects, who gets which step, who carries which tag and who is to be destroyed.
class Stage : public Service<Stage> {
 public:
  /// `prepare` sees the scene's objects at every load, before their creation steps.
  Stage(std::string scenePath, std::function<void(Object&)> prepare);

  Object& Root() const { return *Top; }
  const std::vector<Object*>& Tagged(std::string_view tag) const { return ByTag[TagNamed(tag)]; }

  /// Copies a tree under `parent`, lets `place` position it, and runs its creation steps.
  Ref<Object> Spawn(const Object& original, Ref<Object> parent, const std::function<void(Object&)>& place);

  void RequestLoad() { LoadDue = true; }

  // The stage's share of a frame.
  void LoadIfDue();
  void RunFirstFrames();
  void RunPhysicsSteps();
  void RunFrames();

  /// Whether anything was destroyed.
  bool RemoveDestroyed();

 private:
  friend class Component;
  friend class Object;

  void List(Component& component);
  void List(Component& component, Component::Step step);
  void Unlist(Component& component);
  void Unlist(Component& component, Component::Step step);
  void ListTag(Object& object, bool listed);
  void Condemn(Object& object) { Condemned.emplace_back(object); }

  template <class Run>
  void RunList(Component::Step step, Run run);
  void Retire(Object& object);

  std::string ScenePath;
  std::function<void(Object&)> Prepare;
  bool LoadDue = true;
  std::unique_ptr<Object> Top;

  /// In the order of enabling. A disabled component leaves a hole, which the next run closes.
  std::array<std::vector<Component*>, Component::kStepCount> Lists;
  std::vector<std::vector<Object*>> ByTag;
  std::vector<Ref<Object>> Condemned;
};
