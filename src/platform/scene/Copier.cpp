/*
 * Copies a tree in three passes: objects and components, then described fields, then the clearing
 * of the Twin links. Twin leads from each original to its copy meanwhile. Since a reference may
 * point anywhere in the tree, all twins must exist before the first field is copied.
 */
#include "platform/scene/Copier.h"

#include "platform/scene/Schema.h"

std::unique_ptr<Object> Copier::Copy(const Object& original) {
  std::unique_ptr<Object> copy = CopyShape(original);
  CopyFields(original);
  ForgetTwins(original);
  return copy;
}

std::unique_ptr<Object> Copier::CopyShape(const Object& original) {
  auto copy = std::make_unique<Object>(original.Name);
  original.Twin = copy.get();
  copy->Local = original.Local;
  copy->LocalScale = original.LocalScale;
  copy->ActiveSelf = original.ActiveSelf;
  copy->TagIndex = original.TagIndex;
  copy->LayerIndex = original.LayerIndex;
  for (const auto& component : original.Attached) {
    Component& twin = copy->Attach(*component->Class);
    twin.Enabled = component->Enabled;
    component->Twin = &twin;
  }
  for (const Object* child : original.Below) copy->Adopt(CopyShape(*child));
  return copy;
}

void Copier::CopyFields(const Object& original) {
  for (const auto& component : original.Attached) {
    auto& twin = static_cast<Component&>(*component->Twin);
    for (const FieldInfo& field : component->Class->Fields) field.Type->Copy(field.In(twin), field.In(*component));
  }
  for (const Object* child : original.Below) CopyFields(*child);
}

void Copier::ForgetTwins(const Object& original) {
  // A twin left behind would draw a later copy of another tree that refers here into this copy.
  original.Twin = nullptr;
  for (const auto& component : original.Attached) component->Twin = nullptr;
  for (const Object* child : original.Below) ForgetTwins(*child);
}
