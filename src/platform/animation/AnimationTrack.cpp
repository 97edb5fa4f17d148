/*
 * Reads tracks from content and applies them to an object at a given time. Reading first settles
 * the target and the property or field, which fixes the type that the keys are read as. All keys
 * of a track therefore hold the same alternative of the variant, and `Apply` can blend two
 * neighbours without checking. Frames become a track of the same form, with one sprite for each
 * key. Reading fails without a key, because applying a track uses its last one.
 */
#include "platform/animation/AnimationTrack.h"

#include "platform/render/Sprite.h"
#include "platform/scene/Schema.h"

namespace {

// Unlike `Lerp`, these go past the end for an ease that overshoots.
float Blend(float from, float to, float share) { return from + (to - from) * share; }
Vec2 Blend(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }
// Colours go through `Lerp` and so stop at the key's colour even when the ease overshoots.
Color Blend(Color from, Color to, float share) { return Lerp(from, to, share); }

// Chooses the branch of `Apply` at compile time, since the other types of a value have no `Blend`
// to call.
template <class T>
constexpr bool kBlends = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;

/// Makes `value` hold a field's type, if it can.
template <class... Types>
bool HoldType(std::variant<Types...>& value, const FieldType* type) {
  // Types are compared by the address of their descriptor. The fold stops at the first match,
  // having put a default value of that type in `value`; with no match, `value` stays as it was.
  return ((type == &kFieldType<Types> && (value = Types{}, true)) || ...);
}

/// A list of sprites, one sprite, or the name that numbered frames share.
std::vector<Asset<Sprite>> ReadSprites(const ContentNode& node, Object& self) {
  std::vector<Asset<Sprite>> sprites;
  // Numbered frames are tried first and end at the first gap: with `Fly_0`, `Fly_1` and `Fly_3`,
  // the name `Fly` gives two frames.
  while (node.IsScalar()) {
    const Asset<Sprite> frame = Resources::Find<Sprite>(Concat(node.Text(), "_", sprites.size()));
    if (!frame) break;
    sprites.push_back(frame);
  }
  if (sprites.empty()) node.Locating([&] { Codec<decltype(sprites)>::Read(sprites, node, self); });
  if (sprites.empty()) node.Fail("expected at least one frame");
  return sprites;
}

}  // namespace

AnimationTrack AnimationTrack::Read(const ContentNode& node, Object& self) {
  node.AllowKeys({"Path", "Field", "Keys"});
  AnimationTrack track;
  Object& target = track.ReadPath(node, self);
  const Value blank = track.ReadField(node.At("Field"), target);
  for (const ContentNode& item : node.At("Keys").List()) {
    const std::vector<ContentNode>& parts = item.List();
    if (parts.size() != 2 && parts.size() != 3) item.Fail("expected [time, value] or [time, value, ease]");
    // The key starts with a blank of the field's type, so that the visit below picks the codec for
    // that type.
    Key key{parts[0].Float(), blank};
    // The first key may lie at 0 but not before. Equal times are allowed and make a jump: with 2
    // and then 5 at 0.3, the value travels to 2 and goes on from 5.
    if (key.Time < (track.Keys.empty() ? 0 : track.LastKeyTime())) item.Fail("keys must be in order of time");
    item.Locating([&] { std::visit([&]<class T>(T& value) { Codec<T>::Read(value, parts[1], self); }, key.To); });
    if (parts.size() == 3) Codec<Ease>::Read(key.Way, parts[2], self);
    track.Keys.push_back(key);
  }
  if (track.Keys.empty()) node.Fail("a track needs a key");
  return track;
}

AnimationTrack AnimationTrack::ReadFrames(const ContentNode& state, Object& self, float frameTime) {
  AnimationTrack track;
  for (const Asset<Sprite>& sprite : ReadSprites(state.At("Frames"), self)) {
    track.Keys.push_back({static_cast<float>(track.Keys.size()) * frameTime, sprite});
  }
  // The first sprite field found, in the order of components and then of fields, is the one that
  // is animated.
  for (const auto& component : track.ReadPath(state, self).Components()) {
    for (const FieldInfo& field : component->Type().Fields) {
      if (field.Type != &kFieldType<Asset<Sprite>>) continue;
      track.Class = &component->Type();
      track.Field = &field;
      return track;
    }
  }
  state.Fail("frames need a component that shows a sprite");
}

void AnimationTrack::Apply(Object& target, float time, float tolerance) const {
  // `next` is the first key not yet reached; the one before it, if any, is the last reached.
  const auto next = std::find_if(Keys.begin(), Keys.end(), [&](const Key& key) { return key.Time > time + tolerance; });
  if (next == Keys.end()) return Set(target, Keys.back().To);
  std::visit(
      [&]<class T>(const T& to) {
        if constexpr (kBlends<T>) {
          if (next == Keys.begin()) return Set(target, to);
          const Key& last = next[-1];
          // The ease belongs to the key ahead. From 1 at 0 to 3 at 0.4, a linear ease at 0.1 has a
          // share of 0.25 and gives 1.5. The divisor is above 0 even among keys of equal time, as
          // only `next` lies beyond the tolerance. A key reached early would give a negative
          // share, hence the clamp.
          const float share = Eased(next->Way, Clamp01((time - last.Time) / (next->Time - last.Time)));
          Set(target, Blend(std::get<T>(last.To), to, share));
        } else if (next != Keys.begin()) {
          Set(target, next[-1].To);
        }
      },
      next->To);
}

Object& AnimationTrack::ReadPath(const ContentNode& node, Object& self) {
  // Only the path is kept, not the object: the animator looks it up again at each start.
  if (const ContentNode* path = node.Find("Path")) TargetPath = path->Text();
  Ref<Object> target;
  node.Locating([&] { target = self.Require(TargetPath); });
  return *target;
}

AnimationTrack::Value AnimationTrack::ReadField(const ContentNode& name, const Object& target) {
  const std::string_view text = name.Text();
  const size_t dot = text.find('.');
  if (dot == text.npos) {
    // `Field` must stay last in the enum: its value, 4, cuts the names down to the object's own
    // four properties, so that `Field` itself is no valid choice.
    const auto ownProperties = std::span(kMemberNames<Property>).first(static_cast<size_t>(Property::Field));
    Animated = static_cast<Property>(ReadChoice(ownProperties, name));
    return Animated == Property::Active ? Value(false) : Animated == Property::Angle ? Value(0.0f) : Value(Vec2{});
  }
  for (const auto& component : target.Components()) {
    if (component->Type().Name == text.substr(0, dot)) Class = &component->Type();
  }
  if (Class) Field = Class->FindField(text.substr(dot + 1));
  // Also reached when the object has no such component, since `Class` and then `Field` stay null.
  if (!Field) name.Fail(Concat("'", target.Name, "' has no field '", text, "'"));
  Value blank;
  if (!HoldType(blank, Field->Type)) name.Fail(Concat("'", text, "' is of a type that cannot be animated"));
  return blank;
}

// The types taken out here must match the blanks that `ReadField` returns for each property.
void AnimationTrack::Set(Object& target, const Value& value) const {
  switch (Animated) {
    case Property::Position:
      return target.SetLocalPosition(std::get<Vec2>(value));
    case Property::Angle:
      return target.SetLocalAngle(std::get<float>(value));
    case Property::Scale:
      return target.SetScale(std::get<Vec2>(value));
    case Property::Active:
      return target.SetActive(std::get<bool>(value));
    case Property::Field:
      break;
  }
  // The component is looked up on each call, as the track holds only its type. The first of that
  // type gets the value; if there is none, nothing is set.
  for (const auto& component : target.Components()) {
    if (&component->Type() != Class) continue;
    return std::visit([&](const auto& held) { Field->Type->Copy(Field->In(*component), &held); }, value);
  }
}
