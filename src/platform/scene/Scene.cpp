#include "platform/scene/Scene.h"

#include "platform/resources/ContentNode.h"
#include "platform/scene/ObjectReader.h"
#include "platform/scene/Stage.h"

namespace {

Object* FindUnder(const Object& parent, std::string_view name) {
  for (Object* child : parent.Children()) {
    if (!child->IsActive()) continue;
    if (child->Name == name) return child;
    if (Object* found = FindUnder(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Asset<Template> Template::Load(std::string_view path) {
  if (!Resources::Find<ContentNode>(path)) return {};
  return std::make_shared<Template>(Template{ObjectReader::Read(path)});
}

std::vector<std::string> Template::List(std::string_view folder) { return ContentNode::List(folder); }

Object& Scene::Root() { return Stage::Current().Root(); }

const std::vector<Object*>& Scene::Tagged(std::string_view tag) { return Stage::Current().Tagged(tag); }

Ref<Object> Scene::FindByName(std::string_view name) { return FindUnder(Root(), name); }

Ref<Object> Scene::Spawn(const Asset<Template>& original, Ref<Object> parent) {
  if (!original) throw ContentError("a template that content should provide is not set");
  return Stage::Current().Spawn(*original->Root, parent, {});
}

Ref<Object> Scene::Spawn(const Asset<Template>& original, Vec2 position, float angle, Ref<Object> parent) {
  if (!original) throw ContentError("a template that content should provide is not set");
  return Copy(*original->Root, position, angle, parent);
}

Ref<Object> Scene::Copy(const Object& original, Vec2 position, float angle, Ref<Object> parent) {
  return Stage::Current().Spawn(original, parent, [=](Object& copy) {
    copy.SetPosition(position);
    copy.SetAngle(angle);
  });
}

void Scene::Reload() { Stage::Current().RequestLoad(); }
