#pragma once

#include <memory>
#include <stdexcept>

/// A loaded resource. It stays in memory for as long as anyone holds it.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Content that is missing or wrong.
struct ContentError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct Sprite;
struct Template;
