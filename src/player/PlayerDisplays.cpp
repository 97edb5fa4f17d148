/*
 * Paints the archer's state onto the main UI and leaves after-images behind her. The Get methods
 * look up the widgets once and must run before any reload. The rows of icons are drawn in layers:
 * a wide fill sets the background colour, then a shorter one from the same first slot covers part
 * of it.
 */
#include <span>

#include "core/ObjectPool.h"
#include "platform/Concat.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "player/PlayerBlur.h"
#include "ui/MainUI.h"

namespace {

constexpr Color kFaint = kWhite.WithAlpha(0.2f);
constexpr Color kSpentArrow{0.2f, 0.2f, 0.2f, 1};

/// Three frames.
constexpr float kBlurInterval = 0.05f;

/// Colours the first `count` slots, or as many as there are.
void Fill(std::span<const Ref<UiImage>> slots, int count, Color color) {
  // A count above the row's length stops at its end, and one of zero or less paints nothing.
  for (int slot = 0; slot < count && slot < std::ssize(slots); ++slot) slots[slot]->Color = color;
}

/// The slots are the row's children, named from 1.
void FindSlots(std::span<Ref<UiImage>> slots, std::string_view row) {
  int number = 0;
  // The increment comes before the use, so the first slot of LifeUI is LifeUI/1.
  for (Ref<UiImage>& slot : slots) slot = MainUI::Instance->Require<UiImage>(Concat(row, "/", ++number));
}

}  // namespace

void PlayerBase::LifeIconGet() { FindSlots(LifeIconList, "LifeUI"); }

void PlayerBase::ArrowIconGet() { FindSlots(ArrowIconList, "ArrowUI"); }

void PlayerBase::UniqueIconGet() {
  NextCritIcon = MainUI::Instance->Require<UiImage>("Icons/NextCritIcon");
  MoneyCount = MainUI::Instance->Require<UiText>("Texts/MoneyCount");
  TeleportEnergyCount = MainUI::Instance->Require<UiText>("Texts/TeleportEnergyCount");
}

// Clears the whole row first, so that slots beyond a lowered maximum disappear. With a maximum of
// 3, slots 1 to 3 turn white and 4 to 10 stay clear.
void PlayerBase::LifeIconAddReload() {
  Fill(LifeIconList, kLifeLimit, kClearBlack);
  Fill(LifeIconList, PlayerMaxLife, kWhite);
}

// With 2 lives of 3, two icons are white and the third is faint. Slots above the maximum are not
// touched.
void PlayerBase::LifeIconReload() {
  Fill(LifeIconList, PlayerMaxLife, kFaint);
  Fill(LifeIconList, PlayerLife, kWhite);
}

void PlayerBase::ArrowIconAddReload() {
  Fill(ArrowIconList, kArrowSlots, kClearBlack);
  Fill(ArrowIconList, i_ArrowStockMax, kWhite);
}

void PlayerBase::ArrowIconReload() {
  Fill(ArrowIconList, i_ArrowStockMax, kSpentArrow);
  Fill(ArrowIconList, i_ArrowStock, kWhite);
  // Comes last because the white fill would cover the charge colour.
  ChargeIconReload();
}

// Only adds colour. After the level drops, ArrowIconReload is what paints the old slots back.
void PlayerBase::ChargeIconReload() { Fill(ArrowIconList, i_ChargeLv, kChargedColor); }

void PlayerBase::NextCritIconReload() { NextCritIcon->Color = NextCritical || NextCritical2 ? kWhite : kFaint; }

void PlayerBase::MoneyReload() { MoneyCount->Text = Concat(InGameMoney, " Gold"); }

void PlayerBase::TeleportEnergyReload() { TeleportEnergyCount->Text = Concat(TeleportEnergy); }

void PlayerBase::PlayerMakerPOP() { Marker.Pop(); }

void PlayerBase::MapEffect_Darkness(bool SetSwitch) { DarknessObj->SetActive(SetSwitch); }

void PlayerBase::BlurUpdate() {
  if (Time::Lap(BlurTimeCount, kBlurInterval, Time::Delta(), Time::HasElapsed)) BlurEffectEmit();
}

/// Red while she falls, when she kicks what she lands on.
void PlayerBase::BlurEffectEmit() {
  // The pose chooses the template, so AnimationSet's result decides the colour.
  const Asset<Template>& blur = actionanim == ActionAnim::DownMove ? Blur_R : Blur_B;
  const Ref<Object> image = ObjectPool::instance->GetPooled(blur, Position(), Self().Angle());
  // A pooled image may still hold an earlier pose, so pictures and flip are set each time.
  image->Require<PlayerBlur>()->SpriteSet(Ren->Picture, BowRen->Picture, Ren->FlipX);
}
