#pragma once

#include <optional>
#include <span>

#include "platform/Concat.h"
#include "platform/scene/Copier.h"
#include "platform/scene/Description.h"
#include "platform/scene/Scene.h"

template <class T>
concept Described = requires(Schema<T>& schema) {
  T::Describe(schema);
};

template <class T>
const Description& DescriptionOf();

void ReadValue(bool& value, const ContentNode& node);
void ReadValue(int& value, const ContentNode& node);
void ReadValue(float& value, const ContentNode& node);
void ReadValue(std::string& value, const ContentNode& node);

/// `[x, y]`, or one number for both.
void ReadValue(Vec2& value, const ContentNode& node);

/// `rrggbb`, `rrggbbaa`, `[r, g, b]` or `[r, g, b, a]`.
void ReadValue(Color& value, const ContentNode& node);

/// The place of the node's text among `names`.
int ReadChoice(std::span<const std::string_view> names, const ContentNode& node);

/// How a type is read from content, and how the references that it holds follow a copy. Beyond the plain values, a
/// type can have a `Describe` of its own, `static T Read(const ContentNode&)` or, where it needs its object,
/// `static T Read(const ContentNode&, Object&)`.
template <class T>
struct Codec {
  static void Read(T& value, const ContentNode& node, Object& self) {
    if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(ReadChoice(kMemberNames<T>, node));
    } else if constexpr (requires { T::Read(node, self); }) {
      value = T::Read(node, self);
    } else if constexpr (requires { T::Read(node); }) {
      value = T::Read(node);
    } else if constexpr (Described<T>) {
      for (const ContentNode& entry : node.Map()) DescriptionOf<T>().ReadField(&value, entry, self);
      DescriptionOf<T>().Check(&value, node);
    } else {
      ReadValue(value, node);
    }
  }

  static void Repoint(T& value) {
    if constexpr (Described<T>) {
      for (const FieldInfo& field : DescriptionOf<T>().Fields) {
        field.Type->Copy(field.Address(&value), field.Address(&value));
      }
    }
  }
};

/// A path as `Object::Find` takes it.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& value, const ContentNode& node, Object& self) {
    if (node.IsEmpty()) {
      value = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
      value = self.Require(node.Text());
    } else {
      value = self.Require<T>(node.Text());
    }
  }

  static void Repoint(Ref<T>& value) { Copier::Repoint(value); }
};

/// A resource path.
template <class T>
struct Codec<Asset<T>> {
  static void Read(Asset<T>& value, const ContentNode& node, Object&) {
    value = node.IsEmpty() ? nullptr : Resources::Load<T>(node.Text());
  }

  static void Repoint(Asset<T>&) {}
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const ContentNode& node, Object& self) {
    value.reset();
    if (!node.IsEmpty()) Codec<T>::Read(value.emplace(), node, self);
  }

  static void Repoint(std::optional<T>& value) {
    if (value) Codec<T>::Repoint(*value);
  }
};

/// A list. One of assets may also be written as the start of their paths and a star: `Sprite/Enemy/Bat_*`.
template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& values, const ContentNode& node, Object& self) {
    if constexpr (requires { typename T::weak_type; }) {
      if (node.IsScalar()) {
        values = Resources::LoadMatching<std::remove_const_t<typename T::element_type>>(node.Text());
        return;
      }
    }
    values.clear();
    for (const ContentNode& item : node.List()) {
      item.Locating([&] { Codec<T>::Read(values.emplace_back(), item, self); });
    }
  }

  static void Repoint(std::vector<T>& values) {
    for (T& value : values) Codec<T>::Repoint(value);
  }
};

template <class T, size_t Count>
struct Codec<std::array<T, Count>> {
  static void Read(std::array<T, Count>& values, const ContentNode& node, Object& self) {
    std::vector<T> list;
    Codec<std::vector<T>>::Read(list, node, self);
    if (list.size() != Count) node.Fail(Concat("expected a list of ", Count));
    std::move(list.begin(), list.end(), values.begin());
  }

  static void Repoint(std::array<T, Count>& values) {
    for (T& value : values) Codec<T>::Repoint(value);
  }
};

template <class T>
inline constexpr FieldType kFieldType{
    .Read = [](void* value, const ContentNode& node,
               Object& self) { Codec<T>::Read(*static_cast<T*>(value), node, self); },
    .Copy = [](void* to, const void* from) { Codec<T>::Repoint(*static_cast<T*>(to) = *static_cast<const T*>(from)); },
};
