#include "platform/scene/Ref.h"

#include <stdexcept>
#include <vector>

namespace {

constexpr uint32_t kFirstGeneration = 1;

struct SlotTable {
  std::vector<uint32_t> Generations{kFirstGeneration};
  std::vector<uint32_t> Free;
};

SlotTable& Slots() {
  static SlotTable table;
  return table;
}

}  // namespace

const uint32_t* Referent::Generations = &kFirstGeneration;

Referent::Referent() {
  SlotTable& slots = Slots();
  if (slots.Free.empty()) {
    slots.Free.push_back(static_cast<uint32_t>(slots.Generations.size()));
    slots.Generations.push_back(kFirstGeneration);
    Generations = slots.Generations.data();
  }
  Slot = slots.Free.back();
  slots.Free.pop_back();
}

Referent::~Referent() {
  ++Slots().Generations[Slot];
  Slots().Free.push_back(Slot);
}

void Referent::FailStale() { throw std::logic_error("an empty or stale reference was used"); }
