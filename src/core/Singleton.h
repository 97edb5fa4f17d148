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

  /// One that the scene has claimed stays to its end, so that a use of it is no place where a fault is made on
  /// purpose (`FaultSites`); one that is empty still throws.
  T* operator->() const {
    T* target = this->Get();
    return target ? target : Ref<T>::operator->();
  }
  T& operator*() const { return *operator->(); }
};
