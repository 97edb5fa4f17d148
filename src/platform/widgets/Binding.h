#pragma once

#include <string>

#include "platform/scene/Component.h"

class ContentNode;

/// A method that a widget calls by name. Content writes `Method`, which goes to the nearest object at or above the
/// widget that has one, or `[path, Method]`, or `[path, Method, argument]`.
struct Binding {
  Ref<Object> Target;
  std::string Method;
  int Argument = 0;

  static Binding Read(const ContentNode& node, Object& self);
  static void Describe(Schema<Binding>& schema);

  void Invoke() const;
};
