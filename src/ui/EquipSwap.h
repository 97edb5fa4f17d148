#pragma once

#include "platform/scene/Component.h"

/// Tries an item from the floor on, and swaps it for the one worn in its slot. The compare and bag windows each have
/// one.
class EquipSwap {
 public:
  /// An item's place in the player's list of worn items.
  static size_t SlotOf(Object& item);

  /// Notes what is worn in the item's slot, before any preview, and returns that.
  Object& Begin(Object& item);

  /// Gives the player the stats of the item, or again those of the one noted for its slot.
  void Preview(Object& item, bool tryOn = true);

  /// The item is worn from now on, and the one noted for its slot is tossed to the floor.
  void Commit(Object& item);

 private:
  Ref<Object>& PreEquip(size_t slot) { return *std::array{&PreEquip0, &PreEquip1, &PreEquip2}[slot]; }

  Ref<Object> PreEquip0;
  Ref<Object> PreEquip1;
  Ref<Object> PreEquip2;
};
