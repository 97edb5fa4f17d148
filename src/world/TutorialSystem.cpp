/*
 * Leads the player through equipping a first item, one step per call: open the bag, pick an item,
 * take it. Each step moves or swaps the frames and changes the text through Show, and other code
 * calls the steps as the player gets there. The saved EquipTutorial setting is the shared switch:
 * once it is 1, every step returns at once.
 */
#include "world/TutorialSystem.h"

#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "core/WayOn.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiRect.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"

namespace {

constexpr int kOpenBagText = 63;
constexpr int kPickItemText = 64;
constexpr int kTakeItemText = 65;

bool IsOver() { return ConfigHolder::Instance->EquipTutorial == 1; }

// An item counts as equipment if it carries WeaponMods. An empty pool gives false.
bool IsEquipmentLyingAbout() {
  const std::vector<Object*>& items = MainManager::Instance->DropItemPool->Children();
  return std::any_of(items.begin(), items.end(), [](const Object* item) { return item->Get<WeaponMods>().Get(); });
}

}  // namespace

void TutorialSystem::Describe(Schema<TutorialSystem>& schema) {
  schema.Field("canvas", &TutorialSystem::canvas)
      .Field("text", &TutorialSystem::text)
      .Field("WindowRootRect", &TutorialSystem::WindowRootRect)
      .Field("FrameRectList", &TutorialSystem::FrameRectList)
      .Field("FrameRoot0", &TutorialSystem::FrameRoot0)
      .Field("FrameRoot1", &TutorialSystem::FrameRoot1)
      .Field("FramePos1", &TutorialSystem::FramePos1)
      .Field("FrameRootPos1", &TutorialSystem::FrameRootPos1)
      .Field("FramePos2", &TutorialSystem::FramePos2)
      .Field("FrameRootPos2", &TutorialSystem::FrameRootPos2);
}

void TutorialSystem::OnCreate() {
  if (Instance.Claim(*this)) WayOn::WaitsWhileShown(*this, *canvas);
}

void TutorialSystem::ResultTutorial() {
  // An arrow can clear the floor after its archer has fallen or given up. She could never open the bag to restart time.
  if (IsOver() || !MainManager::Instance->b_ControllEnable) return;
  // Time and the player's control are stopped here, and no later step of this class gives them
  // back.
  Time::SetScale(0);
  PlayerBase::Instance->b_controll_enabled = false;
  Show(*FrameRoot0, kOpenBagText);
}

void TutorialSystem::DropSerectTutorial() {
  if (IsOver()) return;

  // Only taking an item ends the tutorial, and it covers the bag's close button until then.
  if (!IsEquipmentLyingAbout()) return canvas->SetActive(false);
  PlaceFrames(FrameRootPos1, FramePos1);
  Show(*FrameRoot1, kPickItemText);
}

// Uses the same frame root as the step before, only moved to the second set of positions.
void TutorialSystem::EquipSelectTutorial() {
  if (IsOver()) return;
  PlaceFrames(FrameRootPos2, FramePos2);
  Show(*FrameRoot1, kTakeItemText);
}

void TutorialSystem::EquipChanged() {
  if (IsOver()) return;
  // Set before saving, so that the finished lesson is remembered in later sessions.
  ConfigHolder::Instance->EquipTutorial = 1;
  ConfigHolder::Instance->ConfigSave();
  canvas->SetActive(false);
}

// Both roots are switched off before the wanted one goes on, so two openings never show together,
// whichever step came before.
void TutorialSystem::Show(Object& frames, int textId) {
  FrameRoot0->SetActive(false);
  FrameRoot1->SetActive(false);
  frames.SetActive(true);
  canvas->SetActive(true);
  text->Text = MainManager::LanguageTextSearch2(textId);
}

// The offsets are matched to FrameRectList by position, so both must keep the order top, right,
// bottom, left. In the first set, the right-hand frame goes to (1383, 0) and the root to (-201,
// -539).
void TutorialSystem::PlaceFrames(Vec2 centre, const Sides<Vec2>& offsets) {
  WindowRootRect->Position = centre;
  for (size_t i = 0; i < offsets.size(); ++i) FrameRectList[i]->Position = offsets[i];
}
