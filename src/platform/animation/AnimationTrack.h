#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/animation/Ease.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/resources/Asset.h"

class ComponentType;
class ContentNode;
class Object;
struct FieldInfo;

/// How one value of one object changes over time.
class AnimationTrack {
 public:
  /// Reads `{Path, Field, Keys}`; paths start from `self`.
  static AnimationTrack Read(const ContentNode& node, Object& self);

  /// Reads a state's `Path` and `Frames` as a track of the sprite that the object shows.
  static AnimationTrack ReadFrames(const ContentNode& state, Object& self, float frameTime);

  const std::string& Path() const { return TargetPath; }
  float LastKeyTime() const { return Keys.back().Time; }

  /// A key counts as reached from `tolerance` seconds before its time.
  void Apply(Object& target, float time, float tolerance) const;

 private:
  enum class Property { Position, Angle, Scale, Active, Field };

  using Value = std::variant<float, Vec2, Color, bool, int, Asset<Sprite>>;

  struct Key {
    float Time = 0;
    Value To;
    Ease Way = Ease::Linear;
  };

  Object& ReadPath(const ContentNode& node, Object& self);

  /// Returns a value of the field's type.
  Value ReadField(const ContentNode& name, const Object& target);
  void Set(Object& target, const Value& value) const;

  std::string TargetPath;
  Property Animated = Property::Field;
  const ComponentType* Class = nullptr;
  const FieldInfo* Field = nullptr;
  std::vector<Key> Keys;
};
