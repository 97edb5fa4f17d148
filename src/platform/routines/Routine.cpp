/*
 * Recycles coroutine frames through free lists, one for each 64-byte size class.
 */
#include "platform/routines/Routine.h"

#include <array>
#include <new>

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr size_t kSizeClasses = 0;  // The sanitizer must see every frame die.
#else
constexpr size_t kSizeClasses = 32;
#endif
constexpr size_t kGrain = 64;

struct SpareFrame {
  SpareFrame* Next;
};

std::array<SpareFrame*, kSizeClasses> spareFrames{};

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
  const size_t sizeClass = size / kGrain;
  if (sizeClass >= spareFrames.size()) return ::operator new(size);
  SpareFrame*& spare = spareFrames[sizeClass];
  // A new block fills its class: 100 bytes is class 1 and gets 128, so it can later serve a frame
  // of 64 to 127 bytes.
  return spare ? std::exchange(spare, spare->Next) : ::operator new((sizeClass + 1) * kGrain);
}

void Routine::promise_type::operator delete(void* frame, size_t size) {
  const size_t sizeClass = size / kGrain;
  if (sizeClass >= spareFrames.size()) return ::operator delete(frame);
  // The link is written into the dead frame itself.
  spareFrames[sizeClass] = new (frame) SpareFrame{spareFrames[sizeClass]};
}
