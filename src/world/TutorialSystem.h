#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class UiRect;
class UiText;

/// The one-time lesson in equipping an item: it shades all of the screen but the place to touch next.
class TutorialSystem : public Component {
 public:
  static inline Singleton<TutorialSystem> Instance;

  static void Describe(Schema<TutorialSystem>& schema);

  // The steps, in the order in which the player reaches them. None does anything once the lesson is over.
  void ResultTutorial();
  void DropSerectTutorial();
  void EquipSelected() { EquipSelectTutorial(); }
  void EquipSelectTutorial();
  void EquipChanged();

 private:
  /// One for each side of the opening: top, right, bottom, left.
  template <class T>
  using Sides = std::array<T, 4>;

  void OnCreate() override;

  void Show(Object& frames, int textId);
  void PlaceFrames(Vec2 centre, const Sides<Vec2>& offsets);

  Ref<Object> canvas;
  Ref<UiText> text;
  Ref<UiRect> WindowRootRect;
  Sides<Ref<UiRect>> FrameRectList;

  /// Frames the bag button.
  Ref<Object> FrameRoot0;

  /// Frames a part of the bag window.
  Ref<Object> FrameRoot1;

  // Round the row of found items, then round the panel that takes one.
  Sides<Vec2> FramePos1{{{0, 2083}, {1383, 0}, {0, -2076}, {-1132, 0}}};
  Vec2 FrameRootPos1{-201, -539};
  Sides<Vec2> FramePos2{{{0, 2249}, {1422, 0}, {0, -2281}, {-924, 0}}};
  Vec2 FrameRootPos2{-77, -162};
};
