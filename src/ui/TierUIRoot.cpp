/*
 * Shows the window that turns a run's energy into DavoDidav, lets an advert raise that energy by
 * half, and saves the result. TearsWindowOpen takes fresh figures from GameOverWindow and
 * MainManager, an advert's result comes back through HandleShowResult, and the OK button starts
 * CountAnimation. There EnergyCount is multiplied by the area and moved into TearsCount a few
 * units at a time. Owed and Counting record how far the payment has got, so that PayWhatIsOwed can
 * finish it from where it stands and SaveTheCount pays it once.
 */
#include "ui/TierUIRoot.h"

#include <limits>
#include <utility>

#include "core/MainManager.h"
#include "core/WayOn.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/routines/OnFault.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiRect.h"
#include "platform/widgets/UiText.h"
#include "ui/FillButton.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "ui/RewardedAdvert.h"
#include "world/story/EventManager.h"

namespace {

/// Where the OK button stands while the advert button is beside it.
constexpr float kBesideAdvertX = 140;
constexpr int64_t kUnitsPerPass = 3;
constexpr int kPassesPerSound = 6;
// Held in 64 bits so that a sum is formed in 64 bits and clamped before it is narrowed to int.
constexpr int64_t kMostDavoDidav = std::numeric_limits<int>::max();

/// Real seconds for which the new total stays on screen.
constexpr float kLingerTime = 2;

int64_t Bonus(int64_t energy) { return energy / 2; }

std::string AreaBonusLine() { return Concat("\nArea Bonus x ", MainManager::Instance->AreaCount); }

}  // namespace

void TierUIRoot::Describe(Schema<TierUIRoot>& schema) {
  schema.Field("WindowRoot", &TierUIRoot::WindowRoot)
      .Field("WindowRootAnim", &TierUIRoot::WindowRootAnim)
      .Field("SubmitButton", &TierUIRoot::SubmitButton)
      .Field("AdButton", &TierUIRoot::AdButton)
      .Field("SubmitButtonRect", &TierUIRoot::SubmitButtonRect)
      .Field("EnergyImage", &TierUIRoot::EnergyImage)
      .Field("EnergyText", &TierUIRoot::EnergyText)
      .Field("TearsText", &TierUIRoot::TearsText)
      .Method("SubmitButtonOK", &TierUIRoot::SubmitButtonOK)
      .Method("SubmitButtonAd", &TierUIRoot::SubmitButtonAd);
}

void TierUIRoot::OnCreate() {
  if (Instance.Claim(*this)) WayOn::WaitsWhileShown(*this, *WindowRoot, [this] { Close(); });
}

bool TierUIRoot::PaysThisRun() {
  const MainManager& run = *MainManager::Instance;
  return !run.IsTrial() && !run.BossTrainingMode;
}

void TierUIRoot::OnFrame() {
  // The flag stays set until the window opens or the count starts. Both clear it, so an old press
  // does not skip a new count.
  if (Input::Pressed()) SkipPush = true;
}

void TierUIRoot::TearsWindowOpen() {
  Input::SetMultiTouch(false);
  SkipPush = false;
  Log::Debug("TearsWindowOpen");
  WindowRoot->SetActive(true);
  UI_ElaseWaiting = true;

  SubmitButtonRect->Position.X = kBesideAdvertX;
  AdButton->SetActive(Adverts::IsReachable());
  SubmitButton->SetActive(true);
  WindowRootAnim->Play("AnimWindow_Open");
  EnergyImage->FillAmount = 1;

  // Must come before AdReward below. It resets EnergyCount and the bonus flag, so opening the
  // window again after a failed advert does not add a second bonus.
  TakeTheRun();
  EnergyText->Text = Concat("Total Get Energy\n", EnergyCount, AreaBonusLine());
  ShowTears();
  if (EventManager::Instance->OnEndrollAdSkip) AdReward();
}

void TierUIRoot::TakeTheRun() {
  EnergyCount = GameOverWindow::Instance->Count_GetTE;
  TearsCount = MainManager::Instance->DavoDidav;
  BonusAdded = false;
}

void TierUIRoot::ShowTears() { TearsText->Text = Concat(TearsCount, "\nDavoDidav"); }

void TierUIRoot::SubmitButtonAd() {
  Log::Debug("AD_ButtonSubmit");
  if (Adverts::IsReachable()) {
    ShowRewardedAd();
  } else {
    AdFailed();
  }
}

void TierUIRoot::ShowRewardedAd() {
  if (RewardedAdvert::IsReady()) {
    RewardedAdvert::Show(*this);
  } else {
    AdFailed();
  }
}

void TierUIRoot::HandleShowResult(AdvertResult result) {
  if (result == AdvertResult::Finished) {
    AdReward();
  } else {
    AdFailed();
  }
}

void TierUIRoot::AdReward() {
  const int64_t bonus = Bonus(EnergyCount);
  SubmitButtonRect->Position.X = 0;
  AdButton->SetActive(false);
  // Built before the bonus is added, so the two amounts show separately. With 41 energy it reads
  // 41 and 20, and 61 is left to count.
  EnergyText->Text = Concat("Total Get Energy ", EnergyCount, "\nBonus + ", bonus, AreaBonusLine());
  FillButton::PushEnabled = true;
  EnergyCount += bonus;
  BonusAdded = true;
}

void TierUIRoot::AdFailed() {
  FillButton::PushEnabled = true;
  TearsWindowOpen();
}

void TierUIRoot::SubmitButtonOK() {
  Input::SetMultiTouch(true);
  Start(CountAnimation());
}

Routine TierUIRoot::CountAnimation() {
  // A count that a fault cuts short still pays and saves what the window offered, counted or not, and the return to
  // the base waits for the window.
  const OnFault settle([this] { PayWhatIsOwed(); });
  const WayOn::Hold counting("the count");
  // The area multiplies the bonus too: 40 energy with its bonus is 60, and 120 in area 2. Counting
  // is set right after, and from then on EnergyCount must not be multiplied again.
  EnergyCount *= MainManager::Instance->AreaCount;
  Counting = true;
  Log::Debug("TearsCountStart");
  SubmitButton->SetActive(false);
  AdButton->SetActive(false);
  SkipPush = false;
  co_await CountEnergy();

  MainUI::ButtonSE1();
  // Saved before the pause and the closing animation, so a fault in either of them costs no
  // DavoDidav.
  SaveTheCount();
  Log::Debug("TearsCountEnd");

  co_await WaitRealSeconds(kLingerTime);
  WindowRootAnim->Play("AnimWindow_Close");
  while (WindowRoot->IsActiveSelf()) co_await NextFrame();
  UI_ElaseWaiting = false;
}

void TierUIRoot::SaveTheCount() {
  Owed = false;
  // Clearing the flag as it is read makes a second call return here, as when a fault comes after
  // the total was saved.
  if (!std::exchange(Counting, false)) return;
  // Energy still uncounted is added in one step. After a full count it is zero; after a fault with
  // 10 left and 107 held, the total becomes 117.
  TearsCount = static_cast<int>(std::min(TearsCount + EnergyCount, kMostDavoDidav));
  EnergyCount = 0;
  MainManager::Instance->DavoDidav = TearsCount;
  Prefs::SetInt("DavoDidav", TearsCount);
  Prefs::Save();
}

void TierUIRoot::PayWhatIsOwed() {
  // The count has not begun, so the figures are taken anew, which also works if the window never
  // opened. Once Counting is set, they already include bonus and area and are used as they are.
  if (Owed && !Counting) {
    // What was earned: the bonus for an advert watched, or the one that needs none.
    const bool bonus = BonusAdded || EventManager::Instance->OnEndrollAdSkip;
    // Clears BonusAdded, which is why the bonus is looked up first.
    TakeTheRun();
    if (bonus) EnergyCount += Bonus(EnergyCount);
    EnergyCount *= MainManager::Instance->AreaCount;
    Counting = true;
  }
  SaveTheCount();
  Close();
}

void TierUIRoot::Close() {
  UI_ElaseWaiting = false;
  WindowRoot->SetActive(false);
}

Routine TierUIRoot::CountEnergy() {
  const auto total = static_cast<float>(EnergyCount);
  // With no energy the loop is skipped, so the division by total below never meets a zero.
  for (int pass = 1; EnergyCount > 0; ++pass) {
    // The last pass moves what is left: 7 units go as 3, 3 and 1.
    const int64_t moved = std::min(EnergyCount, kUnitsPerPass);
    EnergyCount -= moved;
    TearsCount = static_cast<int>(std::min(TearsCount + moved, kMostDavoDidav));

    EnergyImage->FillAmount = static_cast<float>(EnergyCount) / total;
    EnergyText->Text = Concat("Total Get DavoDidav\n", EnergyCount);
    ShowTears();
    if (pass % kPassesPerSound == 0) MainUI::ButtonSE3();
    // Once a press is seen, the remaining passes run without giving up the frame.
    if (!SkipPush) co_await NextFrame();
  }
}
