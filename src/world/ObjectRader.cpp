/*
 * Turns each marker toward its target every frame, and hides it while its slot is switched off,
 * has no target or has its target on camera.
 */
#include "world/ObjectRader.h"

#include "core/MainManager.h"
#include "core/ZoomCamera2D.h"
#include "world/AccsessObject.h"

void ObjectRader::OnCreate() {
  if (!Instance.Claim(*this)) return;
  // The order must follow Slot, because the target, the marker and the switch of a slot share one
  // index.
  MarkerList = {Require("TeleporterMakerRoot"), Require("ShopMaker1"), Require("ShopMaker2")};
}

void ObjectRader::MakerSet(bool SetActive) {
  MarkerEnabledList.fill(SetActive);
  for (const Ref<Object>& marker : MarkerList) marker->SetActive(SetActive);
}

void ObjectRader::OnFrame() {
  for (int slot = 0; slot < MarkerCount; ++slot) {
    const Ref<AccsessObject> target = AOsList[slot];
    Object& marker = *MarkerList[slot];
    marker.SetActive(MarkerEnabledList[slot] && target && !target->OnCamera);
    if (!marker.IsActiveSelf()) continue;

    marker.SetAngle(MainManager::GetAim(ZoomCamera2D::Instance->Position(), target->Position()));
    // Set after the marker has turned, so that the badge stays upright.
    marker.Require("Arrow/Badge")->SetAngle(0);
  }
}
