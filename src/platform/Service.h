#pragma once

#include <cassert>

/// Base of the objects that stand behind the platform's free functions. The engine owns one of each.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& Current() {
    assert(Live && "no engine is running");
    return static_cast<T&>(*Live);
  }

 protected:
  Service() {
    assert(!Live && "one engine at a time");
    Live = this;
  }
  ~Service() { Live = nullptr; }

 private:
  static inline Service* Live = nullptr;
};
