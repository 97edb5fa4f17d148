#pragma once

#include <memory>

#include "platform/scene/Ref.h"

class Object;

/// Copies trees of objects through their components' schemas.
class Copier {
 public:
  /// The copy is dormant and has no parent.
  static std::unique_ptr<Object> Copy(const Object& original);

  /// During a copy: turns a reference into the original tree into one to the same place in the copy.
  template <class T>
  static void Repoint(Ref<T>& ref) {
    if (ref && ref->Twin) ref = static_cast<T*>(ref->Twin);
  }

 private:
  static std::unique_ptr<Object> CopyShape(const Object& original);
  static void CopyFields(const Object& original);
  static void ForgetTwins(const Object& original);
};
