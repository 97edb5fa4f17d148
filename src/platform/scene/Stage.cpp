#include "platform/scene/Stage.h"

#include "platform/scene/Copier.h"
#include "platform/scene/Faults.h"
#include "platform/scene/ObjectReader.h"
#include "platform/scene/Schema.h"

Stage::Stage(std::string scenePath, std::function<void(Object&)> prepare)
    : ScenePath(std::move(scenePath)), Prepare(std::move(prepare)), ByTag(LayerNames::Current().Tags.size()) {}

void Stage::LoadIfDue() {
  if (!std::exchange(LoadDue, false)) return;
  while (Top && Top->ChildCount() > 0) {
    Top->DestroyChildren();
    RemoveDestroyed();
  }
  Top = ObjectReader::Read(ScenePath);
  if (Prepare) Prepare(*Top);
  Top->Active = true;
  for (Object* object : Top->Below) object->SpreadActivity();
  Top->RefreshComponents();
}

Ref<Object> Stage::Spawn(const Object& original, Ref<Object> parent, const std::function<void(Object&)>& place) {
  Object& copy = (parent ? *parent : *Top).Adopt(Copier::Copy(original));
  if (place) place(copy);
  copy.RefreshActivity();
  return copy;
}

void Stage::List(Component& component) {
  if (!component.Started) return List(component, Component::kFirstFrame);
  if (component.Class->HasPhysicsStep) List(component, Component::kPhysicsStep);
  if (component.Class->HasFrameStep) List(component, Component::kFrame);
}

void Stage::List(Component& component, Component::Step step) {
  component.Places[step] = static_cast<int>(Lists[step].size());
  Lists[step].push_back(&component);
}

void Stage::Unlist(Component& component) {
  for (const auto step : {Component::kFirstFrame, Component::kPhysicsStep, Component::kFrame}) Unlist(component, step);
}

void Stage::Unlist(Component& component, Component::Step step) {
  const int place = std::exchange(component.Places[step], Component::kUnlisted);
  if (place != Component::kUnlisted) Lists[step][place] = nullptr;
}

void Stage::ListTag(Object& object, bool listed) {
  if (object.TagIndex == 0) return;
  if (listed) {
    ByTag[object.TagIndex].push_back(&object);
  } else {
    std::erase(ByTag[object.TagIndex], &object);
  }
}

void Stage::RunFirstFrames() {
  std::vector<Component*>& list = Lists[Component::kFirstFrame];
  // What a first-frame step makes joins the list and gets its own in this run.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i];
    if (!component) continue;
    Unlist(*component);
    if (component->Owner->Doomed) continue;
    component->Started = true;
    List(*component);
    Faults::Current().Guard(*component, "first frame", [component] { component->OnFirstFrame(); });
  }
  list.clear();
}

template <class Run>
void Stage::RunList(Component::Step step, Run run) {
  std::vector<Component*>& list = Lists[step];
  const size_t due = list.size();
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* component = std::exchange(list[i], nullptr);
    if (!component) continue;
    component->Places[step] = static_cast<int>(kept);
    list[kept++] = component;
    // Those enabled during this run wait for the next.
    if (i < due && !component->Owner->Doomed && !run(*component)) Unlist(*component, step);
  }
  list.resize(kept);
}

void Stage::RunPhysicsSteps() {
  RunList(Component::kPhysicsStep, [](Component& component) {
    Faults::Current().Guard(component, "physics step", [&component] { component.OnPhysicsStep(); });
    return component.Class->HasPhysicsStep;
  });
}

void Stage::RunFrames() {
  RunList(Component::kFrame, [](Component& component) {
    Faults::Current().Guard(component, "frame step", [&component] { component.OnFrame(); });
    return component.Class->HasFrameStep;
  });
}

bool Stage::RemoveDestroyed() {
  if (Condemned.empty()) return false;
  // Every last step runs before anything is freed, so that those who go together can still reach each other.
  for (size_t i = 0; i < Condemned.size(); ++i) Retire(*Condemned[i]);
  for (const Ref<Object>& object : Condemned) {
    if (!object) continue;
    std::erase(object->Above->Below, object.Get());
    delete object.Get();
  }
  Condemned.clear();
  return true;
}

void Stage::Retire(Object& object) {
  if (std::exchange(object.Retired, true)) return;
  if (std::exchange(object.Active, false)) ListTag(object, false);
  for (size_t i = 0; i < object.Attached.size(); ++i) {
    Component& component = *object.Attached[i];
    component.Refresh();
    if (component.Created) Faults::Current().Guard(component, "destruction", [&component] { component.OnDestroy(); });
  }
  object.DestroyChildren();
}
