/*
 * Finds a panel's widgets by prefixed child names and refills them from the current player, so one
 * type serves several windows.
 */
#include "ui/StatusPanel.h"

#include "core/MainManager.h"
#include "platform/Concat.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "ui/AccsessUI.h"

StatusPanel StatusPanel::Find(Object& root, std::string_view prefix) {
  // Find allows the frame to be missing and leaves it null; the other three parts are required.
  const Ref<Object> frame = root.Find(Concat(prefix, "Frame"));
  return {frame ? frame->Require<UiImage>() : nullptr, root.Require<UiImage>(Concat(prefix, "Icon")),
          root.Require<UiText>(Concat(prefix, "CharaName")), root.Require<UiText>(Concat(prefix, "ModText"))};
}

void StatusPanel::Reload() const {
  const PlayerBase& player = *PlayerBase::Instance;
  CharaIcon->Sprite = player.Ren->Picture;
  // The text is looked up under a key such as PlayerType_ plus the type's name, so renaming a type
  // also changes its key.
  CharaNameText->Text = MainManager::LanguageTextSearch_String(Concat("PlayerType_", NameOf(player.playertype)));
  ModText->Text = AccsessUI::ModStatusGet();
}
