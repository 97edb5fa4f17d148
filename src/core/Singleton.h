#pragma once

#include "platform/scene/Ref.h"

/// The one instance of a scene component. It is empty again once that component is gone.
template <class T>
class Singleton : public Ref<T> {
 public:
  /// For the creation step. A second copy destroys its own object and gets false.
  bool Claim(T& candidate) {
    if (*this) {
      candidate.Self().Destroy();
      return false;
    }
    Ref<T>::operator=(candidate);
    return true;
  }
};
