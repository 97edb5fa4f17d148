#pragma once

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

// Content names classes and enumeration members as the code spells them. Both compilers print a template's argument
// at the end of its signature, which is where these names are read from.

/// The last identifier of a signature such as "auto F() [with T = Outer::Inner]".
constexpr std::string_view LastIdentifier(std::string_view signature) {
  signature.remove_suffix(1);
  return signature.substr(signature.find_last_of(" :)") + 1);
}

template <class T>
constexpr auto TypeName() {
  return LastIdentifier(__PRETTY_FUNCTION__);
}

/// Empty for a value that is no member, which is printed as a number.
template <auto Value>
constexpr auto MemberName() {
  const std::string_view name = LastIdentifier(__PRETTY_FUNCTION__);
  return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class E, size_t... Values>
constexpr auto MemberNames(std::index_sequence<Values...>) {
  return std::array<std::string_view, sizeof...(Values)>{MemberName<static_cast<E>(Values)>()...};
}

/// The members of a scoped enumeration by value, for the values 0 to 39.
template <class E>
constexpr auto kMemberNames = MemberNames<E>(std::make_index_sequence<40>());

/// The name of an enumeration member, or nothing for a value that is no member.
template <class E>
requires std::is_enum_v<E> std::string_view NameOf(E value) {
  const auto index = static_cast<size_t>(value);
  return index < kMemberNames<E>.size() ? kMemberNames<E>[index] : std::string_view();
}
