/*
 * Swaps the pictures of the four background layers and shows the weather that belongs to the sky.
 * ShowArea derives the names from an area number and passes them to BG_Setting.
 */
#include "world/BGSetter.h"

#include "platform/render/ScrollingLayer.h"
#include "platform/scene/Schema.h"

namespace {

/// The camera scrolls the layer itself, so it needs no word of the change.
void Show(ScrollingLayer& layer, std::string_view name) {
  if (!name.empty()) layer.Picture = BGSetter::LayerPicture(name);
}

}  // namespace

void BGSetter::Describe(Schema<BGSetter>& schema) {
  schema.Field("BG1", &BGSetter::BG1)
      .Field("BG2", &BGSetter::BG2)
      .Field("BG3", &BGSetter::BG3)
      .Field("BG4", &BGSetter::BG4)
      .Field("Weathers", &BGSetter::Weathers);
}

void BGSetter::OnCreate() { Instance.Claim(*this); }

void BGSetter::BG_Setting(std::string_view BG1Path, std::string_view BG2Path, std::string_view BG3Path,
                          std::string_view BG4Path) {
  Show(*BG1, BG1Path);
  Show(*BG2, BG2Path);
  Show(*BG3, BG3Path);
  Show(*BG4, BG4Path);
  // With the sky unchanged, the weather stays as well.
  if (BG1Path.empty()) return;
  // The names must match exactly; if none does, all the weathers are hidden.
  for (Object* weather : Weathers->Children()) weather->SetActive(weather->Name == BG1Path);
}

void BGSetter::ShowArea(int area) {
  // The bindings keep the strings alive while BG_Setting reads them through views.
  const auto [first, second, third, fourth] = AreaLayers(area);
  BG_Setting(first, second, third, fourth);
}

std::array<std::string, 4> BGSetter::AreaLayers(int area) {
  // Area 2 gives "Area2_BG1" to "Area2_BG4".
  const std::string stem = Concat("Area", area, "_BG");
  return {stem + '1', stem + '2', stem + '3', stem + '4'};
}

Asset<Sprite> BGSetter::LayerPicture(std::string_view name) {
  return Resources::Load<Sprite>(Concat("BG_Material/", name));
}
