#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "support/TestGame.h"

/// Where the windows' widgets are, and the first steps of the roads that lead to them.
namespace Windows {

constexpr std::string_view kLeftCard = "MainUI/CardUIs/CardFrame_L";
constexpr std::string_view kRightCard = "MainUI/CardUIs/CardFrame_R";
constexpr std::string_view kResultsClose = "GameOverWindow/GameOverWindow/GameOver_CloseButton";
constexpr std::string_view kResultsStatus = "GameOverWindow/GameOverWindow/GameOver_StatusButton";
constexpr std::string_view kCountButton = "TierUIRoot/Window/Frame/SubmitButton";
constexpr std::string_view kAdvertButton = "TierUIRoot/Window/Frame/AdButton";
constexpr std::string_view kContinueYes = "ContinueWindow/Window/Frame/YesButton";
constexpr std::string_view kContinueNo = "ContinueWindow/Window/Frame/NoButton";
constexpr std::string_view kUnlockButton = "BaseUIs/Training/Frame/Unlock/Frame/UnlockButton";
constexpr std::string_view kBuyLife = "BaseUIs/LifeUp/Frame/BuyButton";
constexpr std::string_view kBagButton = "MainUI/BotomRightAnchor/ResultButton";
constexpr std::string_view kBagSlots = "MainUI/ResultWindow/R_ScrollWindowRoot/Scroll View/Viewport/Content";
constexpr std::string_view kTakePanel = "MainUI/ResultWindow/R_DropEquip_Root";

inline std::string BossButton(int boss) { return Concat("BaseUIs/Training/Frame/Boss", boss); }

inline bool IsShown(std::string_view path) { return TestGame::At(path)->IsActive(); }
inline UiText& TextAt(std::string_view path) { return *TestGame::At(path)->Require<UiText>(); }

/// The archer falls, and the game runs until the continue window or the results are ready for a press.
inline void Fall(TestGame& game) {
  PlayerBase::Instance->PlayerLife = 0;
  PlayerBase::Instance->GameOver(false);
  if (!game.RunUntil([] { return IsShown(kResultsClose) || IsShown(kContinueYes); })) {
    throw std::runtime_error("no window followed the fall");
  }
  game.RunSeconds(0.7f);
}

/// Holds the results' close button, and waits until they have gone.
inline void CloseResults(TestGame& game) {
  game.Hold(kResultsClose);
  game.RunSeconds(0.4f);
}

}  // namespace Windows
