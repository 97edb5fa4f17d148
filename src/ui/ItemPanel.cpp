/*
 * Fills the widgets that describe a piece of equipment from its WeaponMods and its sprite. Find
 * binds a panel to children of a root by name prefix, and FindWorn and FindSelected add a caption
 * to that. Show and Clear then write to the widgets, while the panel itself holds only references
 * and the caption's row.
 */
#include "ui/ItemPanel.h"

#include "core/MainManager.h"
#include "platform/Concat.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "player/WeaponMods.h"

namespace {

// Rows of the mod sheet.
constexpr int kWornCaption = 53;
constexpr int kSelectedCaption = 54;
// The row is this plus weapontype, so a weapontype of 2 reads row 57.
constexpr int kFirstSlotName = 55;

ItemPanel Captioned(ItemPanel panel, Ref<UiText> caption, int row) {
  panel.Caption = caption;
  panel.CaptionRow = row;
  return panel;
}

/// A panel that can be empty says meanwhile what it is for.
void ShowPlaceholder(const ItemPanel& panel, bool shown) {
  // The placeholder is looked up beside the mod text, and a panel without one is simply passed
  // over.
  if (const Ref<Object> placeholder = panel.ModText->Self().Find("../Placeholder")) placeholder->SetActive(shown);
}

}  // namespace

void ItemIcon::Show(Object& item) const {
  Icon->Sprite = item.Require<SpriteRenderer>()->Picture;
  Icon->Color = kWhite;
  RarityFrame->Color = MainManager::RarityColor(item.Require<WeaponMods>()->Rarity);
}

// Only the colours change and the old sprite stays set, which is why Show has to turn the icon
// white again.
void ItemIcon::Clear() const { Icon->Color = RarityFrame->Color = kClearWhite; }

ItemPanel ItemPanel::Find(Object& root, std::string_view prefix) {
  // The prefix is joined straight to the name, so "BE_" and "Icon" look for "BE_Icon".
  const auto image = [&](std::string_view name) { return root.Require<UiImage>(Concat(prefix, name)); };
  const auto text = [&](std::string_view name) { return root.Require<UiText>(Concat(prefix, name)); };
  return {image("Frame"), {image("Icon"), image("RarityFrame")}, text("TypeText"), text("NameText"), text("ModText")};
}

ItemPanel ItemPanel::FindWorn(Object& root) {
  return Captioned(Find(root, "BE_"), root.Require<UiText>("BE_BeforeText"), kWornCaption);
}

ItemPanel ItemPanel::FindSelected(Object& root) {
  return Captioned(Find(root, "D_"), root.Require<UiText>("D_DropText"), kSelectedCaption);
}

void ItemPanel::Show(Object& item, std::string_view kind) const {
  WeaponMods& mods = *item.Require<WeaponMods>();
  Picture.Show(item);
  TypeText->Text =
      kind.empty() ? MainManager::LanguageTextSearch(kFirstSlotName + static_cast<int>(mods.weapontype)) : kind;
  NameText->Text = mods.NameGet();
  ModText->Text = mods.ModText();
  if (Caption) Caption->Text = MainManager::LanguageTextSearch(CaptionRow);
  ShowPlaceholder(*this, false);
}

void ItemPanel::Clear() const {
  Picture.Clear();
  ShowPlaceholder(*this, true);
  // Caption is null in panels that come from Find alone, hence the test before clearing.
  for (const Ref<UiText>& text : {TypeText, NameText, ModText, Caption}) {
    if (text) text->Text.clear();
  }
}

// Names are matched among names and mods among mods, so a long list of mods does not affect the
// size of the names.
void ItemPanel::MatchSizes(std::span<const ItemPanel> panels) {
  std::vector<UiText*> names;
  std::vector<UiText*> mods;
  for (const ItemPanel& panel : panels) {
    names.push_back(panel.NameText.Get());
    mods.push_back(panel.ModText.Get());
  }
  UiText::MatchSizes(names);
  UiText::MatchSizes(mods);
}
