#pragma once

#include <array>
#include <string>

#include "core/Singleton.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

class ScrollingLayer;

/// Changes the pictures of the four background layers.
class BGSetter : public Component {
 public:
  static inline Singleton<BGSetter> Instance;

  Ref<ScrollingLayer> BG1;
  Ref<ScrollingLayer> BG2;
  Ref<ScrollingLayer> BG3;
  Ref<ScrollingLayer> BG4;

  /// Each of its children is shown with the sky (the picture of layer 1) that it is named after.
  Ref<Object> Weathers;

  static void Describe(Schema<BGSetter>& schema);

  /// Each is a name under "BG_Material/"; an empty one leaves its layer as it is.
  void BG_Setting(std::string_view BG1Path, std::string_view BG2Path, std::string_view BG3Path,
                  std::string_view BG4Path);

  /// Sets all four layers to an area's.
  void ShowArea(int area);

  /// The names of an area's four pictures, as `BG_Setting` takes them.
  static std::array<std::string, 4> AreaLayers(int area);

  /// A picture by its name under "BG_Material/".
  static Asset<Sprite> LayerPicture(std::string_view name);

 private:
  void OnCreate() override;
};
