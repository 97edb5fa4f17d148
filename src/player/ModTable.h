#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "player/ModsID.h"

class PlayerBase;
class WeaponMods;

/// A whole number, a real number or a flag of some class, read and written as a number. A flag is set above 0.
template <class Owner>
class NumberField {
 public:
  template <class Value>
  constexpr NumberField(Value Owner::*field) : Member(field) {}

  bool IsFlag() const { return std::holds_alternative<bool Owner::*>(Member); }

  float Get(const Owner& owner) const {
    return Visit([&](auto field) { return static_cast<float>(owner.*field); });
  }

  void Set(Owner& owner, float value) const {
    Visit([&]<class Value>(Value Owner::*field) { owner.*field = static_cast<Value>(value); });
  }

  /// Calls `visitor` with the pointer to the member, in its own type.
  auto Visit(auto visitor) const { return std::visit(visitor, Member); }

 private:
  std::variant<int Owner::*, float Owner::*, bool Owner::*> Member;
};

/// The values that a mod is rolled between, from the worst mod level to the best.
struct ModRange {
  float Low = 0;
  float High = 0;
};

/// Everything about one mod: where an item keeps it, which stat it adds to, how it is written and how it is rolled.
struct Mod {
  /// How the value is written: +5%, +5, -5, 5 or not at all. The stat list shows totals, and leaves out the plus.
  enum class Form { Percent, Plus, Minus, Bare, Flag };

  ModsID Id;
  NumberField<WeaponMods> OnItem;
  NumberField<PlayerBase> Stat;
  std::string_view ColorTag;
  Form Written;

  /// The kinds of item that can draw it as an extra mod, one bit for each `WeaponMods::WeaponType`.
  unsigned ExtraOn = 0;
  ModRange Extra{};
};

namespace ModTable {

/// All 34, in the order in which the windows list them.
std::span<const Mod> All();

const Mod& Of(ModsID id);

/// A coloured line for each mod that the item has.
std::string ItemText(const WeaponMods& item);

/// A coloured line for each of the player's stats that is above 0.
std::string StatText(const PlayerBase& player);

}  // namespace ModTable
