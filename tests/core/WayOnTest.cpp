#include <gmock/gmock.h>

#include "core/WayOn.h"
#include "platform/scene/Faults.h"
#include "support/Windows.h"
#include "ui/MainUI.h"

namespace {

using namespace Windows;

/// A fault written down as the game contains one, in the code of the first component on the object at `path`.
void FaultIn(std::string_view path) {
  const Component& code = *TestGame::At(path)->Components().front();
  Faults::Current().Contain(code, "a test", std::make_exception_ptr(std::logic_error("a fault")));
}

/// After a fault, a game with nothing left to lead it on is led on by the last line within a few seconds; one that
/// waits for the player in a window whose code is whole is left alone; one whose window's code has faulted has that
/// window put away, and a card window put away leaves the archer on the floor that she was leaving.
TEST(WayOn, LeadsOnOnlyWhereAFaultHasLeftNothingThatWill) {
  enum class Left { Nothing, PauseWindow, BrokenCardWindow, NoFault };
  for (const Left left : {Left::Nothing, Left::PauseWindow, Left::BrokenCardWindow, Left::NoFault}) {
    SCOPED_TRACE(static_cast<int>(left));
    TestGame game({.ContainsFaults = true});
    game.EnterFloor(2, 3);
    game.RunSeconds(0.5f);
    switch (left) {
      case Left::Nothing:
      case Left::NoFault:
        MainManager::Instance->SetControl(false);
        Time::SetScale(0);
        break;
      case Left::PauseWindow:
        MainUI::Instance->PauseON();
        break;
      case Left::BrokenCardWindow:
        MainUI::Instance->AccsessTeleport();
        game.Run();
        break;
    }
    if (left != Left::NoFault) FaultIn(left == Left::BrokenCardWindow ? "MainUI/CardUIs" : "MainManager");

    game.RunSeconds(2.5f);
    EXPECT_FALSE(TestGame::HasControl()) << "too soon";
    game.RunSeconds(1);
    const bool ledOn = left == Left::Nothing || left == Left::BrokenCardWindow;
    EXPECT_EQ(TestGame::HasControl() && !Time::IsStopped(), ledOn);
    EXPECT_EQ(IsShown("MainUI/PauseWindow"), left == Left::PauseWindow);
    EXPECT_FALSE(IsShown("MainUI/CardUIs"));
    EXPECT_EQ(MainManager::Instance->AreaCount, 2);
    EXPECT_EQ(MainManager::Instance->FloorCount, 3);
  }
}

}  // namespace
