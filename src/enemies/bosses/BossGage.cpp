/*
 * Shows a boss's life as a bar and a row of stock icons. UI_Pop resets both and starts
 * UI_Animation, which grows the bar and then launches one overlapping StockAnim for each icon.
 * Other code follows the entrance through HasPoppedIn, and afterwards sets bar and icons directly
 * with GageLifeSet and StockSet.
 */
#include "enemies/bosses/BossGage.h"

#include "core/SoundPool.h"
#include "core/ZoomCamera2D.h"
#include "enemies/bosses/BossWaits.h"
#include "platform/routines/OnFault.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiRect.h"

namespace {

// Canvas units, and canvas units a second.
constexpr float MaxX = 10;
constexpr float MaxY = 800;
constexpr Vec2 MinSize{MaxX, 0};
constexpr Vec2 MaxSize{MaxX, MaxY};
constexpr Vec2 kStockSize{10, 10};
constexpr float kBarGrowth = 500;
constexpr float kStockShrink = 1000;

constexpr int kFillSound = 5;

void Jolt() { ZoomCamera2D::Instance->CameraShake(3, 0.03f); }

}  // namespace

void BossGage::Describe(Schema<BossGage>& schema) { schema.Method("UI_Animation", &BossGage::UI_Animation); }

void BossGage::OnCreate() {
  if (!Instance.Claim(*this)) return;
  GageRoot = Require("BossLifeGageRoot");
  MainGageRect = GageRoot->Require<UiRect>("MainGage");
  // The three lists share one index per icon. Rest places are read here because StockAnim later
  // moves the icons away from them.
  for (Object* stock : GageRoot->Require("StockRoot")->Children()) {
    GageStockList.push_back(stock);
    StockRectList.push_back(stock->Require<UiRect>());
    StockRestList.push_back(StockRectList.back()->Position);
  }
}

void BossGage::UI_Pop(int SetGageCount, bool SetEnabledSE) {
  Log::Debug("BossGage_Enabled");
  EnabledSE = SetEnabledSE;
  // Bar and icons are reset before the animation starts, so nothing is left over from an earlier
  // boss.
  MainGageRect->Size = MinSize;
  GageRoot->SetActive(true);
  StockSet(0);
  Call("UI_Animation", SetGageCount);
}

Routine BossGage::UI_Animation(int SetGageCount) {
  // A gauge that a fault keeps from growing stands whole at once: the entrance waits for it.
  const OnFault popIn([this, SetGageCount] {
    isAnimationUI = false;
    StockSet(SetGageCount);
  });
  isAnimationUI = true;
  while (true) {
    MainGageRect->Size = MoveToward(MainGageRect->Size, MaxSize, kBarGrowth * Time::Delta());
    if (EnabledSE) SoundPool::Instance->PlaySoundID(kFillSound, -0.85f, 1.2f);
    // MoveToward stops exactly at the target, so this test is met. The 800 units take 1.6 s at 500
    // a second.
    if (MainGageRect->Size.Y >= MaxY) break;
    co_await EndOfFrame();
  }
  if (EnabledSE) SoundPool::Instance->PlaySound("BlockExplosion3", 0, 1.2f);
  Jolt();
  co_await WaitTime(0.2f);

  for (int stock = 0; stock < SetGageCount; ++stock) {
    // A count above the number of icons makes at() throw, while StockSet accepts any count.
    GageStockList.at(stock)->SetActive(true);
    Start(StockAnim(stock));
    co_await WaitTime(0.15f);
  }
  // The last icon is still shrinking here: its 790 units take 0.79 s, and only 0.15 s have passed
  // since it started.
  isAnimationUI = false;
  Log::Debug("BossGage_AnimationEnd");
}

/// An icon starts as a whole bar lying over the gauge, and is pressed down into a diamond at its place below it.
Routine BossGage::StockAnim(int SetStockNum) {
  const Ref<UiRect> icon = StockRectList[SetStockNum];
  const Vec2 rest = StockRestList[SetStockNum];
  const Vec2 overGauge{rest.X, MaxY / 2};
  icon->Self().SetLocalAngle(0);
  icon->Size = MaxSize;
  while (true) {
    // Height drives position: 800 gives 1, over the gauge; 405 gives 0.5, halfway; 10 gives 0, at
    // rest. Placing the icon before the test lets the last pass put it exactly at rest.
    icon->Position = Lerp(rest, overGauge, (icon->Size.Y - kStockSize.Y) / (MaxY - kStockSize.Y));
    if (icon->Size.Y <= kStockSize.Y) break;
    icon->Size = MoveToward(icon->Size, kStockSize, kStockShrink * Time::Delta());
    co_await EndOfFrame();
  }
  if (EnabledSE) SoundPool::Instance->PlaySound("BarrierBreak1", 0, 1.7f);
  icon->Self().SetLocalAngle(45);
  Jolt();
}

void BossGage::StockSet(int SetGageCount) {
  for (int stock = 0; stock < std::ssize(GageStockList); ++stock) GageStockList[stock]->SetActive(stock < SetGageCount);
}

void BossGage::GageLifeSet(float SetNowLife, float SetMaxLife) {
  // A life of 30 out of 120 gives a height of 200. The maximum must not be zero, and the result is
  // not clamped to the bar.
  MainGageRect->Size = {MaxX, SetNowLife / SetMaxLife * MaxY};
}

void BossGage::UI_Elase() { GageRoot->SetActive(false); }

// The flag is also off before any pop-in, so the root has to be visible as well.
bool BossGage::HasPoppedIn() const { return GageRoot->IsActiveSelf() && !isAnimationUI; }
