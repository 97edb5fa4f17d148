#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "platform/scene/FaultSites.h"

/// Base of whatever a `Ref` can point to. Each holds a slot whose generation moves on when it is gone.
class Referent {
 public:
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;

 protected:
  Referent();
  ~Referent();

 private:
  template <class T>
  friend class Ref;
  friend class Copier;

  /// Throws `std::logic_error`.
  [[noreturn]] static void FailStale();

  /// By slot. Slot 0 belongs to empty references and never matches.
  static const uint32_t* Generations;

  uint32_t Slot;

  /// While a tree is being copied: what stands for this in the copy.
  mutable Referent* Twin = nullptr;
};

/// A handle to an object or a component. It tests false once its target is gone, and using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : Target(target) {
    if (!target) return;
    Slot = static_cast<const Referent*>(target)->Slot;
    Generation = Referent::Generations[Slot];
  }

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  explicit operator bool() const { return Referent::Generations[Slot] == Generation; }

  /// The target, or null when there is none. Not to be kept across frames.
  T* Get() const { return *this ? Target : nullptr; }

  T* operator->() const {
    if (!*this) Referent::FailStale();
    if (FaultSites::Armed()) [[unlikely]]
      FaultSites::Pass();
    return Target;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* Target = nullptr;
  uint32_t Slot = 0;
  uint32_t Generation = 0;
};
