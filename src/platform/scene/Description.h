#pragma once

#include <functional>
#include <map>

#include "platform/resources/ContentNode.h"
#include "platform/scene/Component.h"

/// How values of one type are read from content and copied. There is one for each type, so addresses compare.
struct FieldType {
  /// `self` is the object that paths in the value start from.
  void (*Read)(void* value, const ContentNode& node, Object& self);
  void (*Copy)(void* to, const void* from);
};

struct FieldInfo {
  std::string Name;
  const FieldType* Type;
  std::function<void*(void* owner)> Address;

  void* In(Component& component) const { return Address(dynamic_cast<void*>(&component)); }
};

struct MethodInfo {
  std::string Name;

  /// A plain method gives an empty routine.
  std::function<Routine(void* owner, int argument)> Invoke;
};

/// What a class has said of itself in its `Describe`.
class Description {
 public:
  std::vector<FieldInfo> Fields;
  std::vector<MethodInfo> Methods;
  std::vector<std::function<void(void* owner)>> Checks;

  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;

  /// Reads one `Name: value` entry into its field.
  void ReadField(void* owner, const ContentNode& entry, Object& self) const;

  /// A failed check is reported at `source`.
  void Check(void* owner, const ContentNode& source) const;
};

/// A class of component.
class ComponentType : public Description {
 public:
  std::string_view Name;
  std::unique_ptr<Component> (*Make)() = nullptr;
  bool HasPhysicsStep = true;
  bool HasFrameStep = true;
};

/// The classes of component that content may name.
class ComponentRegistry : public Service<ComponentRegistry> {
 public:
  template <class... Classes>
  void Add() {
    (Types.emplace(TypeOf<Classes>().Name, &TypeOf<Classes>()), ...);
  }

  ComponentType* Find(std::string_view name) const;

 private:
  std::map<std::string_view, ComponentType*> Types;
};
