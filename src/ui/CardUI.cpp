/*
 * Runs the choice between two cards from the deal to the finished floor. Showing the object deals
 * both cards and stops time, and OnFrame then counts how long a card is held. A full hold starts
 * the wipe; once the effect no longer waits, OnFrame has CardSelected order the floor, and
 * WindowCloseCoroutine waits for the builder before it restarts time and hides the window.
 * CardSelectEnabled, SceneEffectWaiting and CardSelectEnd mark how far this has come, and OnEnable
 * sets all three anew.
 */
#include "ui/CardUI.h"

#include "core/BGMPool.h"
#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "core/SceneChangeEffect.h"
#include "core/WayOn.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/render/Sprite.h"
#include "platform/routines/OnFault.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "ui/MainUI.h"
#include "ui/Tarot.h"
#include "world/FloorParameters.h"
#include "world/ObjectRader.h"

namespace {

constexpr float kMusicFade = 0.2f;
constexpr float kFlashFade = 3;

bool IsBossFloor() { return MainManager::Instance->FloorCount == MapManager::Instance->BossFloor; }
// Counts past the last area are treated as the last area too.
bool IsLastArea() { return MainManager::Instance->AreaCount >= MainManager::kLastArea; }

}  // namespace

void CardUI::Describe(Schema<CardUI>& schema) {
  schema.Method("LeftCardPushDown", &CardUI::LeftCardPushDown)
      .Method("LeftCardPushUp", &CardUI::LeftCardPushUp)
      .Method("RightCardPushDown", &CardUI::RightCardPushDown)
      .Method("RightCardPushUp", &CardUI::RightCardPushUp)
      .Method("WindowClose", &CardUI::WindowClose);
}

void CardUI::OnCreate() {
  if (!Instance.Claim(*this)) return;
  WayOn::WaitsWhileShown(*this, Self(), [] { MainUI::Instance->CardsPutAway(); });
  anim = Require<Animator>();
  Card_L = Require<UiImage>("CardFrame_L/CardImage_L");
  Card_R = Require<UiImage>("CardFrame_R/CardImage_R");
  CardFill_L = Require<UiImage>("CardFrame_L/CardFill_L");
  CardFill_R = Require<UiImage>("CardFrame_R/CardFill_R");
  CardStatusText_L = Require<UiText>("CardFrame_L/CardText_L");
  CardStatusText_R = Require<UiText>("CardFrame_R/CardText_R");
  // A card's id is its position in this list, so the order of the sprites has to match the ids
  // that Tarot hands out.
  CardSprite = Resources::LoadAll<Sprite>("Sprite/Card");
}

void CardUI::OnEnable() {
  Resources::ReleaseUnused();
  MapManager::Instance->ExpectFloor();
  // On other floors the music plays on through the choice.
  if (IsBossFloor() || MainManager::Instance->FloorCount == 1) BGMPool::Instance->AllBGMEnd(true, kMusicFade);
  PlayerBase::Instance->OrbitReset();
  ObjectRader::Instance->MakerSet(false);

  // The object is hidden and shown again, so what the last choice left behind is cleared here. A
  // CardSelectEnd still true would keep the next floor from being ordered.
  SceneEffectWaiting = false;
  RandomCardSelect();
  selectcard = SelectCard::None;
  SelectTime_L.Reset();
  SelectTime_R.Reset();
  CardSelectEnabled = true;
  CardSelectEnd = false;
  anim->Restart("CardEnabled");
  Time::SetScale(0);
  MainManager::Instance->SetControl(false);
}

void CardUI::OnFrame() {
  // Every frame, because the floor builder restarts time before this window is gone.
  Time::SetScale(0);
  MainManager::Instance->SetControl(false);

  // Read each frame, so a hold time changed in the settings counts at once.
  const float holdTime = ConfigHolder::Instance->FillButtonSubmitTime;
  if (CardSelectEnabled) CountHolds(holdTime);
  CardFill_L->FillAmount = SelectTime_L.Fill(holdTime);
  CardFill_R->FillAmount = SelectTime_R.Fill(holdTime);

  if (SceneEffectWaiting && !SceneChangeEffect::Instance->EffectWaiting && !CardSelectEnd) {
    // Set before the floor is ordered, so that later frames, which run until the window is hidden,
    // do not order it again.
    CardSelectEnd = true;
    CardSelected(SelectedCardID, *CardStatusText_L, true);
  }
}

void CardUI::RandomCardSelect() {
  _CardList = Tarot::Bag(MainManager::Instance->AreaCount);
  Log::Debug("カードの合計枚数:", _CardList.size());
  // The left card is dealt first, and the right one comes from what is left in the bag.
  Card_ID_L = Deal(*Card_L, *CardStatusText_L);
  Card_ID_R = Deal(*Card_R, *CardStatusText_R);
}

int CardUI::Deal(UiImage& face, UiText& description) {
  const int id = IsBossFloor() || IsLastArea() ? Tarot::kHiddenCard : Random::Pick(_CardList);
  // Erases every copy of the id, so the two cards differ. From a bag of 3, 3, 3, 7 the left card
  // may be 3, which leaves only 7 for the right. Outside boss floors and the last area the bag
  // therefore needs at least two different ids.
  std::erase(_CardList, id);
  face.Sprite = CardSprite.at(id);
  CardSelected(id, description, false);
  return id;
}

void CardUI::CardSelected(int id, UiText& text, bool chosen) {
  if (!chosen) {
    text.Text = Tarot::Description(id);
    return;
  }
  const MainManager& run = *MainManager::Instance;
  MainUI::Instance->CardText->Text = Tarot::Title(id);
  // The floor is ordered before WindowClose, whose coroutine waits only while isMapInstanting is
  // set. Started first, it could find nothing being built and hide the window at once.
  MapManager::Instance->MapInstance(Tarot::RollFloor(id, run.AreaCount, run.AreaLv()));
  WindowClose();
}

void CardUI::PressCard(SelectCard side, HoldTimer& other) {
  if (!CardSelectEnabled) return;
  MainUI::ButtonSE3();
  selectcard = side;
  // Changing sides loses the progress made on the other card.
  other.Reset();
}

void CardUI::CountHolds(float holdTime) {
  // If both timers could finish in one frame, the left card wins, and the right one is not
  // advanced.
  if (SelectTime_L.Advance(selectcard == SelectCard::Left, holdTime)) {
    CardSelected_L();
  } else if (SelectTime_R.Advance(selectcard == SelectCard::Right, holdTime)) {
    CardSelected_R();
  }
}

void CardUI::CardSelected_L() {
  SelectedCardID = Card_ID_L;
  anim->Play("LeftSelected");
  CardSelectedSame();
  Log::Debug("LeftCardSelected");
}

void CardUI::CardSelected_R() {
  SelectedCardID = Card_ID_R;
  anim->Play("RightSelected");
  CardSelectedSame();
  Log::Debug("RightCardSelected");
}

void CardUI::CardSelectedSame() {
  SceneEffectWaiting = true;
  // From here on presses are ignored and holds are no longer counted, so the choice is final.
  CardSelectEnabled = false;
  MainUI::ButtonSE2();
  SceneChangeEffect::Instance->ScreenFlash(kWhite, kFlashFade);
  SelectTime_L.Reset();
  SelectTime_R.Reset();
  CardStatusText_L->Text.clear();
  CardStatusText_R->Text.clear();
  // OnFrame tests EffectWaiting later in this same frame, so the effect has to be under way before
  // this returns.
  SceneChangeEffect::Instance->SceneChangeEffecting(true);
}

Routine CardUI::WindowCloseCoroutine() {
  const OnFault leadOn(WayOn::LeadOn);
  const WayOn::Hold building("the way to the next floor");
  while (MapManager::Instance->isMapInstanting) co_await EndOfFrame();
  // Nothing is awaited between here and the hiding of the window, so OnFrame gets no chance to
  // stop time again.
  Time::SetScale(1);
  SceneChangeEffect::Instance->EffectEnd = true;

  // In the last area the arrival event decides when control returns.
  if (!IsLastArea()) MainManager::Instance->SetControl(true);
  Self().SetActive(false);
}
