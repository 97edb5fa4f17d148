/*
 * Runs the interaction button: it finds the nearest usable object, fills a gauge while the button
 * is held, and uses the object when the gauge is full. Each frame OnFrame goes from NearSearch to
 * the hold timer and Accsess, and then redraws the gauge, the line and the labels from the state
 * that is left. AccsessTarget, ButtonPush, AccsessLock and on_Accsess are shared by all these
 * steps. Most uses end within the call, but equipment keeps on_Accsess set while its compare
 * window is open.
 */
#include "ui/AccsessUI.h"

#include "core/ConfigHolder.h"
#include "core/FlyTextCanvas.h"
#include "core/MainManager.h"
#include "core/WayOn.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "player/WeaponMods.h"
#include "ui/MainUI.h"
#include "world/AccsessObject.h"

namespace {

using Use = AccsessObject::AccsessType;

constexpr float kReach = 1.5f;
constexpr float kFadeSeconds = 0.12f;

// Rows of the interface's text sheet.
constexpr int kGoldHeldLabel = 10;
constexpr int kEnergyHeldLabel = 11;

bool IsStall(Use use) { return use == Use::Shop || use == Use::GachaShop; }

/// Appends "label : amount" in a colour. It runs every frame, so it writes into the text that is there.
void AppendHolding(std::string& text, std::string_view colorTag, int label, int amount, std::string_view unit) {
  // With 120 gold the entry ends in " : 120 Gold" and the closing tag. The caller must clear the
  // text first, or it would grow by one entry each frame.
  text.append(colorTag).append(MainManager::LanguageTextSearch2(label)).append(" : ");
  text.append(std::to_string(amount)).append(unit).append(WeaponMods::ColorEnd);
}

// The item is destroyed while it is still AccsessTarget; the caller's AccsessReset lets go of it
// in the same frame.
void UseLifeItem(AccsessObject& item) {
  PlayerBase::Instance->LifeRecovery(item.HealLv);
  FlyTextCanvas::Instance->FlyTextPop(Concat("<color=#ff6666>LIFE+", item.HealLv, "</color>"));
  item.Self().Destroy();
}

}  // namespace

void AccsessUI::Describe(Schema<AccsessUI>& schema) {
  schema.Field("ItemLineObj", &AccsessUI::ItemLineObj)
      .Method("AccessButtonPushDown", &AccsessUI::AccessButtonPushDown)
      .Method("AccsessButtonPushUp", &AccsessUI::AccsessButtonPushUp)
      .Method("AccsessReset", &AccsessUI::AccsessReset)
      .Method("AccsessEnd", &AccsessUI::AccsessEnd)
      .Method("EquipSerected_Status", &AccsessUI::EquipSerected_Status)
      .Method("EquipSerected_Before", &AccsessUI::EquipSerected_Before)
      .Method("EquipSerected_Drop", &AccsessUI::EquipSerected_Drop);
}

void AccsessUI::OnCreate() {
  if (!Instance.Claim(*this)) return;
  BarRectLeft = Require("AccsessGage_L");
  BarRectRight = Require("AccsessGage_R");
  AccsessTargetIcon = Require<UiImage>("AccsessButton/AccsessTargetIcon");
  AccsessTargetText = AccsessTargetIcon->Require<UiText>("AccsessTargetText");
  AccsessCategoryText = AccsessTargetIcon->Require<UiText>("AccsessTargetCategoryText");
  AccsessRarityImage = Require<UiImage>("AccsessButton/RarityFrame");
  ButtonGroup = Require<CanvasGroup>();
  EquipWindowGet();
  // EquipWindowGet must have run by now, since EquipWindowRoot is dereferenced here.
  WayOn::WaitsWhileShown(*this, *EquipWindowRoot, [this] {
    if (AccsessTarget) ModsPreview(false);
    EquipWindowElase();
  });
}

void AccsessUI::OnFirstFrame() {
  // An object set through the schema wins. Otherwise the line under the archer is used, which
  // needs PlayerBase::Instance to be set by the first frame.
  if (!ItemLineObj) ItemLineObj = PlayerBase::Instance->Require("PlayerUI/ItemGetLine");
  ItemLine = ItemLineObj->Require<LineRenderer>();
}

void AccsessUI::OnFrame() {
  if (PlayerBase::Instance->PlayerLife <= 0) {
    AccsessReset();
  } else if (!on_Accsess) {
    // A hold must not outlast control, or it would open its window in the middle of another, or of an event. The equip
    // tutorial takes only the archer's, and may do so earlier in the very frame in which the hold would end.
    if (!MainManager::Instance->b_ControllEnable || !PlayerBase::Instance->b_controll_enabled) AccsessButtonPushUp();
    NearSearch();

    // A press with no target waits for one.
    const bool counts = AccsessTarget || !ButtonPush;
    // With no press the timer is still called, so that it learns of the release.
    if (counts && PushTime.Reaches(ButtonPush, ConfigHolder::Instance->FillButtonSubmitTime, Time::Delta())) Accsess();
  }
  AccsessBarReload();
  ItemLineReload();

  // With nothing to offer the button leaves the screen to the finger that plays, at once, as its labels do.
  ButtonGroup->TakesPresses = static_cast<bool>(Labelled);
  // Real time keeps the fade going while the game is stopped. A frame of 0.03 s raises the alpha
  // by 0.25.
  ButtonGroup->Alpha = Labelled ? MoveToward(ButtonGroup->Alpha, 1, Time::RealDelta() / kFadeSeconds) : 0;
}

void AccsessUI::AccessButtonPushDown() {
  // The two hold buttons shut each other out: this one refuses while the bag's is held, and MainUI
  // refuses its own while ButtonPush is set.
  const bool isBusy = MainUI::Instance->B_ResultButtonPush || PlayerBase::Instance->b_Chargeng;
  if (MainManager::Instance->b_ControllEnable && !isBusy) ButtonPush = true;
}

// Dropping the lock lets NearSearch choose again. A use already under way is left alone.
void AccsessUI::AccsessButtonPushUp() { AccsessLock = ButtonPush = false; }

// Goes further than AccsessEnd, which keeps the target and the press. With ButtonPush cleared, the
// next use needs a new push.
void AccsessUI::AccsessReset() {
  AccsessEnd();
  AccsessTarget = nullptr;
  ButtonPush = false;
}

void AccsessUI::AccsessEnd() {
  AccsessLock = on_Accsess = false;
  PushTime.Reset();
}

void AccsessUI::NearSearch() {
  if (AccsessLock) return;
  AccsessTarget = nullptr;
  const Vec2 player = PlayerBase::Instance->Position();
  // Starting at the reach makes it the limit as well as the first value to beat. With objects at
  // 1.2, 0.8 and 1.0, the first two are taken in turn and the third loses; one at exactly 1.5 is
  // not offered.
  float nearest = kReach;
  for (Object* object : Scene::Tagged("AccsessObj")) {
    const float distance = Distance(player, object->Position());
    if (distance < nearest && Offers(*object)) {
      AccsessTarget = object;
      nearest = distance;
    }
  }
  // The lock falls in the first frame that has both a press and a target, so a button held while
  // walking catches the nearest object as soon as one is in reach.
  if (AccsessTarget && ButtonPush) {
    AccsessLock = true;
    MainUI::ButtonSE3();
  }
}

bool AccsessUI::Offers(Object& object) const {
  // Settles two priorities at once: All offers everything and DropItem nothing. Only MapObject
  // goes on to look at the kind.
  if (accsesspriority != AccsessPriority::MapObject) return accsesspriority == AccsessPriority::All;
  const Use use = object.Require<AccsessObject>()->accsesstype;
  return use == Use::LifeItem || use == Use::TeleportGate || IsStall(use);
}

void AccsessUI::Accsess() {
  // Keeps OnFrame from searching and timing while the use lasts.
  on_Accsess = true;
  MainUI::ButtonSE2();
  AccsessObject& target = *AccsessTarget->Require<AccsessObject>();
  switch (target.accsesstype) {
    case Use::Equip:
      // The press, its target and the full gauge stay under the compare window, which ends the use when it closes.
      return EquipWindowPop();
    case Use::LifeItem:
      UseLifeItem(target);
      break;
    case Use::TeleportGate:
      MainUI::Instance->AccsessTeleport();
      break;
    case Use::Box:
      target.TreasureBoxOpen();
      target.ObjectUseEnd();
      break;
    case Use::Shop:
      target.ShopBuy();
      target.ObjectUseEnd();
      break;
    case Use::GachaShop:
      target.GachaShopBuy();
      break;
    case Use::BossTraining:
      target.BossTrainingAccsess();
      break;
    case Use::LifeUpper:
      target.LifeUpperAccsess();
      break;
  }
  // The target may just have been used up. Dropping it here makes ItemLineReload, later in the
  // same frame, hide the labels instead of reading it.
  AccsessReset();
}

void AccsessUI::AccsessBarReload() {
  const Vec2 scale{PushTime.Fill(ConfigHolder::Instance->FillButtonSubmitTime), 1};
  BarRectLeft->SetScale(scale);
  BarRectRight->SetScale(scale);
}

// The price check comes after the labels, and AccsessReset does not touch Labelled. With 30 gold
// at a stall that asks 50, the button therefore stays visible while its press is cleared, and
// NearSearch finds the stall again in the next frame.
void AccsessUI::ItemLineReload() {
  const PlayerBase& player = *PlayerBase::Instance;
  if (!AccsessTarget || !player.b_controll_enabled) return HideLabels();

  ItemLineObj->SetActive(true);
  ItemLine->Points = {player.Position(), AccsessTarget->Position()};
  AccsessObject& target = *AccsessTarget->Require<AccsessObject>();
  ShowLabels(target);

  // The name moves up to make room for a category.
  AccsessTargetText->Align.Y = AccsessCategoryText->Text.empty() ? 0.5f : 1;

  // A stall that the player cannot pay shows its price, but cannot be held.
  if (IsStall(target.accsesstype) && player.InGameMoney < target.GoldCost) AccsessReset();
}

void AccsessUI::ShowLabels(AccsessObject& target) {
  // Recorded for every kind, so that going from an item to a stall and back counts as new.
  const bool isNew = std::exchange(Labelled, AccsessTarget) != AccsessTarget;
  AccsessTargetIcon->Color = kWhite;
  AccsessTargetIcon->Sprite = target.ObjectSprite;
  AccsessRarityImage->Self().SetActive(target.accsesstype == Use::Equip);
  std::string& category = AccsessCategoryText->Text;

  if (target.accsesstype == Use::Equip) {
    // An item's texts are built only when the target changes. Those of the other kinds are renewed
    // each frame, because the amounts held can change.
    if (!isNew) return;
    WeaponMods& item = *target.Require<WeaponMods>();
    AccsessTargetText->Text = item.NameGet();
    category = item.EquipTypeGet();
    AccsessRarityImage->Color = MainManager::RarityColor(item.Rarity);
    return;
  }

  AccsessTargetText->Text = target.AccsessNameGet();
  category.clear();
  if (target.accsesstype == Use::TeleportGate) {
    AppendHolding(category, "<color=#ff00ff>", kEnergyHeldLabel, PlayerBase::Instance->TeleportEnergy, "");
  } else if (IsStall(target.accsesstype)) {
    AppendHolding(category, WeaponMods::GoldColor, kGoldHeldLabel, PlayerBase::Instance->InGameMoney, " Gold");
  }
}

void AccsessUI::HideLabels() {
  // Must be forgotten along with the texts, or the same item offered again would not count as new
  // and its labels would stay empty.
  Labelled = nullptr;
  ItemLineObj->SetActive(false);
  AccsessTargetIcon->Color = kClearWhite;
  AccsessTargetText->Text.clear();
  AccsessCategoryText->Text.clear();
  AccsessRarityImage->Self().SetActive(false);
}
