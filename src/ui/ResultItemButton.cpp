/*
 * Draws one floor item as a slot of the bag window and hands taps on to MainUI. Show binds the
 * item, and until then a tap does nothing.
 */
#include "ui/ResultItemButton.h"

#include "core/MainManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"
#include "player/WeaponMods.h"
#include "ui/MainUI.h"
#include "world/AccsessObject.h"

namespace {

constexpr float kSeenAlpha = 0.3f;

/// The rarity that a life item is framed as, by its level from 1.
constexpr std::array<float, 3> kLifeItemRarity{300, 800, 1000};

}  // namespace

void ResultItemButton::Describe(Schema<ResultItemButton>& schema) {
  schema.Method("ResultItemButtonPush", &ResultItemButton::ResultItemButtonPush);
}

void ResultItemButton::OnCreate() {
  FrameImage = Require<UiImage>();
  ItemImage = Require<UiImage>("ItemImage");
  RarityFrame = Require<UiImage>("RarityFrame");
}

// The item must carry a SpriteRenderer and an AccsessObject, and equipment a WeaponMods as well.
// Other kinds of item keep the colours that the slot already has.
void ResultItemButton::Show(Object& item) {
  AnchorItem = item;
  ItemImage->Sprite = item.Require<SpriteRenderer>()->Picture;

  const AccsessObject& use = *item.Require<AccsessObject>();
  if (use.accsesstype == AccsessObject::AccsessType::LifeItem) {
    // The clamp keeps the index within the table: HealLv 0 is framed as 300, and 5 as 1000.
    RarityFrame->Color = MainManager::RarityColor(kLifeItemRarity[std::clamp(use.HealLv, 1, 3) - 1]);
  } else if (use.accsesstype == AccsessObject::AccsessType::Equip) {
    const WeaponMods& mods = *item.Require<WeaponMods>();
    const float alpha = mods.MouMita ? kSeenAlpha : 1;
    ItemImage->Color = kWhite.WithAlpha(alpha);
    RarityFrame->Color = MainManager::RarityColor(mods.Rarity).WithAlpha(alpha);
  }
}

void ResultItemButton::ResultItemButtonPush() {
  if (!AnchorItem) return;
  MainUI& ui = *MainUI::Instance;
  // SelectionGlow compares its frame with exactly this colour, so a different shade would not
  // count as selected.
  FrameImage->Color = kSelectedFrame;
  ui.Result_DropItem_Push(*this);
  // A life item is used at once, and its slot goes with it.
  if (Self().IsDestroyed()) return;
  ui.ItemDeleteCountAdd(*this);
  // Set last, so that the delete count is handled before this slot becomes the one last tapped.
  ui.DeleteTarget = Self();
}
