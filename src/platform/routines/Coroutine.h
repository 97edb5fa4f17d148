#pragma once

// The browser's compiler still keeps coroutines in the experimental namespace.
#if defined(__cpp_impl_coroutine) && __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
