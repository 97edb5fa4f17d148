#pragma once

#include "platform/scene/Component.h"

class UiImage;

/// A slot of the bag window, which stands for one item on the floor.
class ResultItemButton : public Component {
 public:
  Ref<Object> AnchorItem;
  Ref<UiImage> FrameImage;
  Ref<UiImage> ItemImage;

  static void Describe(Schema<ResultItemButton>& schema);

  /// Takes the item's picture and rarity, faint if the player has looked at it before.
  void Show(Object& item);
  void ResultItemButtonPush();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Self().SetScale({1, 1}); }

  Ref<UiImage> RarityFrame;
};
