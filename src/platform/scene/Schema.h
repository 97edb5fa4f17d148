#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Names.h"
#include "platform/scene/Codec.h"

/// The list in which a class says what content may set and what may be called by name. Loading, copying, messages,
/// button bindings, animation and validation all work from it.
template <class T>
class Schema {
 public:
  explicit Schema(Description& description) : Target(description) {}

  /// `member` is a pointer to a data member, or a lambda from `T&` to a reference.
  template <class Member>
  Schema& Field(std::string_view name, Member member) {
    using Value = std::remove_reference_t<std::invoke_result_t<Member, T&>>;
    const auto address = [member](void* owner) -> void* { return &std::invoke(member, As(owner)); };
    AddOwn(Target.Fields, FieldNames, {std::string(name), &kFieldType<Value>, address});
    return *this;
  }

  /// `method` is a member function, or a lambda from `T&`; it may take an int, and it may be a routine.
  template <class Function>
  Schema& Method(std::string_view name, Function method) {
    const auto invoke = [method](void* owner, int argument) {
      if constexpr (std::is_invocable_v<Function, T&, int>) {
        return Invoke(method, As(owner), argument);
      } else {
        return Invoke(method, As(owner));
      }
    };
    AddOwn(Target.Methods, MethodNames, {std::string(name), invoke});
    return *this;
  }

  /// `check` runs once the whole file is read, and throws `ContentError`; the file and line are added for it.
  template <class Function>
  Schema& Check(Function check) {
    Target.Checks.emplace_back([check](void* owner) { std::invoke(check, As(owner)); });
    return *this;
  }

  /// Takes the fields, methods and checks of a held member as this class's own. What the class describes itself wins
  /// over what it includes, wherever it stands in the list; a name that two held members describe and the class does
  /// not is an error.
  template <Described Held>
  Schema& Include(Held T::*member) {
    const auto inner = [member](void* owner) -> void* { return &(As(owner).*member); };
    const Description& held = DescriptionOf<Held>();
    const std::string_view from = TypeName<Held>();
    for (const FieldInfo& field : held.Fields) {
      AddIncluded(Target.Fields, FieldNames, from,
                  {field.Name, field.Type, [&field, inner](void* o) { return field.Address(inner(o)); }});
    }
    for (const MethodInfo& method : held.Methods) {
      AddIncluded(Target.Methods, MethodNames, from,
                  {method.Name, [&method, inner](void* o, int n) { return method.Invoke(inner(o), n); }});
    }
    for (const auto& check : held.Checks) Target.Checks.emplace_back([&check, inner](void* o) { check(inner(o)); });
    return *this;
  }

  /// Throws for a name that two held members describe and the class does not, once the whole list is known.
  void Close() const {
    for (const Names* names : {&FieldNames, &MethodNames}) {
      if (names->Clashes.empty()) continue;
      const auto& [name, held] = *names->Clashes.begin();
      throw std::logic_error(Concat(TypeName<T>(), " holds two descriptions of '", name, "', in its ", held.first,
                                    " and in its ", held.second));
    }
  }

 private:
  /// Of the names in one list, those that came from a held member, with the type of that member, and those that a
  /// second held member described too, with both types, until the class describes them itself.
  struct Names {
    std::map<std::string, std::string_view, std::less<>> Included;
    std::map<std::string, std::pair<std::string_view, std::string_view>, std::less<>> Clashes;
  };

  static T& As(void* owner) { return *static_cast<T*>(owner); }

  template <class Info>
  static auto Named(std::vector<Info>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const Info& info) { return info.Name == name; });
  }

  template <class Info>
  static void AddOwn(std::vector<Info>& list, Names& names, Info info) {
    const auto same = Named(list, info.Name);
    if (same == list.end() || !names.Included.erase(info.Name)) return list.push_back(std::move(info));
    names.Clashes.erase(info.Name);
    *same = std::move(info);
  }

  template <class Info>
  static void AddIncluded(std::vector<Info>& list, Names& names, std::string_view from, Info info) {
    if (Named(list, info.Name) == list.end()) {
      names.Included.emplace(info.Name, from);
      return list.push_back(std::move(info));
    }
    const auto other = names.Included.find(info.Name);
    if (other != names.Included.end()) names.Clashes.try_emplace(info.Name, other->second, from);
  }

  template <class Function, class... Arguments>
  static Routine Invoke(const Function& method, T& owner, Arguments... arguments) {
    if constexpr (std::is_same_v<std::invoke_result_t<Function, T&, Arguments...>, Routine>) {
      return std::invoke(method, owner, arguments...);
    } else {
      std::invoke(method, owner, arguments...);
      return {};
    }
  }

  Description& Target;
  Names FieldNames;
  Names MethodNames;
};

template <class T>
const Description& DescriptionOf() {
  static const Description description = [] {
    Description made;
    if constexpr (Described<T>) {
      Schema<T> schema(made);
      T::Describe(schema);
      schema.Close();
    }
    return made;
  }();
  return description;
}

template <class T>
ComponentType& TypeOf() {
  static ComponentType type{DescriptionOf<T>(), TypeName<T>(),
                            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
  return type;
}
