#include "play/monkey/Referee.h"

#include <stdexcept>

#include "core/SceneChangeEffect.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Ui.h"
#include "player/PlayerBase.h"
#include "support/BossArena.h"
#include "support/Windows.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "ui/TierUIRoot.h"

namespace {

constexpr std::string_view kMoney = "DavoDidav";

/// Each stops the game, and sets it going again when it closes.
constexpr std::array<std::string_view, 6> kWindows{"MainUI/PauseWindow",   "MainUI/EquipWindow",
                                                   "MainUI/ResultWindow",  "MainUI/CardUIs",
                                                   Windows::kResultsClose, Windows::kResumeOverlay};

void Expect(bool holds, const auto&... complaint) {
  if (!holds) throw std::runtime_error(Concat(complaint...));
}

/// An item that is only tried on must come off when its window closes.
void CheckOutfit() {
  if (!TestGame::HasControl()) return;
  const auto& worn = PlayerBase::Instance->WeaponModsList;
  for (size_t slot = 0; slot < worn.size(); ++slot) {
    Expect(worn[slot] == MainUI::Instance->OldEquip(slot), "the archer wears what she never took, in slot ", slot);
  }
}

}  // namespace

void Referee::Check() {
  CheckProgress();
  CheckWindows();
  CheckEarnings();
  CheckOutfit();
  const Vec2 place = PlayerBase::Instance->Position();
  Expect(std::isfinite(place.X) && std::isfinite(place.Y), "the archer is nowhere");
}

/// Nothing that was won is ever taken back, and money only goes on a purchase.
void Referee::CheckProgress() {
  const ConfigHolder& config = *ConfigHolder::Instance;
  bool hasBought = false;
  const auto keep = [this](std::string_view key, int value, bool mayFall = false) {
    const int before = std::exchange(Progress.try_emplace(key, value).first->second, value);
    Expect(value >= (mayFall ? 0 : before), "lost progress: ", key, " fell from ", before, " to ", value);
    return value > before;
  };
  keep("EquipTutorial", config.EquipTutorial);
  keep("StaffrollReach", config.StaffrollReach);
  keep("BossEncounted", config.BossEncounted);
  hasBought |= keep("LifeAdd_Tears", config.LifeAdd_Tears);
  hasBought |= keep("BossTrainingUnlock1", config.BossTrainingUnlock1);
  hasBought |= keep("BossTrainingUnlock2", config.BossTrainingUnlock2);
  hasBought |= keep("BossTrainingUnlock3", config.BossTrainingUnlock3);
  hasBought |= keep("BossTrainingUnlock4", config.BossTrainingUnlock4);
  hasBought |= keep("BossTrainingUnlock5", config.BossTrainingUnlock5);
  keep(kMoney, MainManager::Instance->DavoDidav, hasBought);
}

/// A window may take one frame to stop the game.
void Referee::CheckWindows() {
  const bool isRunning = TestGame::HasControl() || !Time::IsStopped();
  const auto window = isRunning ? std::find_if(kWindows.begin(), kWindows.end(), Windows::IsShown) : kWindows.end();
  const bool isUnder = window != kWindows.end();
  if (std::exchange(WasRunningUnderWindow, isUnder)) {
    Expect(!isUnder, "the game goes on under ", isUnder ? *window : "");
  }
}

/// What a run earned is paid once: a gemstone is held once at most and is not lost on the way out of its boss's area,
/// and a run's end pays its energy times its area into DavoDidav, with half as much again for the bonus, or nothing
/// where it pays none. The developer's panel moves areas and resets runs as it pleases.
void Referee::CheckEarnings() {
  const MainManager& run = *MainManager::Instance;
  const Run now{.Area = run.AreaCount,
                .Floor = run.FloorCount,
                .Energy = GameOverWindow::Instance->Count_GetTE,
                .DavoDidav = run.DavoDidav,
                .Gems = run.Gems(),
                .Pays = TierUIRoot::PaysThisRun()};
  const std::optional<Run> last = std::exchange(Last, now);
  if (!last) return;
  const Run& before = *last;
  for (size_t gem = 0; gem < now.Gems.size(); ++gem) {
    Expect(now.Gems[gem] == 0 || now.Gems[gem] == 1, "gemstone ", gem, " is held ", now.Gems[gem], " times");
  }
  if (run.buildmode == MainManager::BuildMode::Develop) return;

  const bool leftABossArea = before.Floor > 0 && now.Area == before.Area + 1 && before.Area <= std::ssize(before.Gems);
  if (leftABossArea && !run.IsTrial()) {
    Expect(now.Gems[before.Area - 1] == 1, "the gemstone of area ", before.Area, " was lost on the way out of it");
  }

  if (now.Floor > 0 && before.Floor == 0) DavoDidavAtStart = before.DavoDidav;
  // What the run had earned as it was paid, or as it ended: energy can still fly home while the base is rebuilt.
  if (now.Floor > 0 && now.DavoDidav == DavoDidavAtStart) Earnings = now;
  if (now.Floor != 0 || before.Floor == 0 || DavoDidavAtStart < 0) return;
  const int64_t paid = now.DavoDidav - DavoDidavAtStart;
  const int64_t earned = Earnings.Pays ? Earnings.Energy * Earnings.Area : 0;
  const int64_t withBonus = Earnings.Pays ? (Earnings.Energy + Earnings.Energy / 2) * Earnings.Area : 0;
  Expect(paid == earned || paid == withBonus, "a run's end paid ", paid, " DavoDidav where it earned ", earned,
         withBonus != earned ? Concat(" or ", withBonus, " with the bonus") : "");
  DavoDidavAtStart = -1;
}

void Referee::CheckSave(MemoryStorage files) const {
  const PreferenceStore saved(files);
  for (const auto& [key, value] : Progress) {
    Expect(saved.Get(key, 0) == value, "lost progress: ", key, " is ", value, " but saved as ", saved.Get(key, 0));
  }
}

bool Referee::IsInPlay() {
  const std::vector<Object*>& wipes = SceneChangeEffect::Instance->Require("EffectGroup1")->Children();
  const bool isCovered = std::any_of(wipes.begin(), wipes.end(), [](const Object* wipe) { return wipe->IsActive(); });
  const bool isSeen = !isCovered && MainUI::Instance->MainCanvasGroup->Alpha == 1;
  return TestGame::HasControl() && Time::Scale() == 1 && PlayerBase::Instance->PlayerLife > 0 && isSeen;
}
