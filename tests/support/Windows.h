#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/UiText.h"
#include "support/TestGame.h"

/// Where the windows' widgets are, and the first steps of the roads that lead to them.
namespace Windows {

// In a run.
constexpr std::string_view kUseButton = "MainUI/AccsessUI/AccsessButton";
constexpr std::string_view kBagButton = "MainUI/BotomRightAnchor/ResultButton";
constexpr std::string_view kPauseButton = "MainUI/PauseButton";
constexpr std::string_view kConfigClose = "MainUI/ConfigWindow/Config_Root/Button_Close";
constexpr std::string_view kStatusClose = "SceneChangeEffect/StatusWindow/CloseButton";
constexpr std::string_view kCompareWorn = "MainUI/EquipWindow/BeforeEquip_Root";
constexpr std::string_view kCompareFound = "MainUI/EquipWindow/DropEquip_Root";
constexpr std::string_view kCompareStatus = "MainUI/EquipWindow/Status_Root";
constexpr std::string_view kBagView = "MainUI/ResultWindow/R_ScrollWindowRoot/Scroll View/Viewport";
constexpr std::string_view kBagSlots = "MainUI/ResultWindow/R_ScrollWindowRoot/Scroll View/Viewport/Content";
constexpr std::string_view kTakePanel = "MainUI/ResultWindow/R_DropEquip_Root";
constexpr std::string_view kBagClose = "MainUI/ResultWindow/NextStageButton";
constexpr std::string_view kLeftCard = "MainUI/CardUIs/CardFrame_L";
constexpr std::string_view kRightCard = "MainUI/CardUIs/CardFrame_R";

// At its end.
constexpr std::string_view kContinueYes = "ContinueWindow/Window/Frame/YesButton";
constexpr std::string_view kContinueNo = "ContinueWindow/Window/Frame/NoButton";
constexpr std::string_view kResumeOverlay = "TapStartRoot/Overlay";
constexpr std::string_view kResultsClose = "GameOverWindow/GameOverWindow/GameOver_CloseButton";
constexpr std::string_view kResultsStatus = "GameOverWindow/GameOverWindow/GameOver_StatusButton";
constexpr std::string_view kCountButton = "TierUIRoot/Window/Frame/SubmitButton";
constexpr std::string_view kAdvertButton = "TierUIRoot/Window/Frame/AdButton";

// Outside it.
constexpr std::string_view kPickerEnglish = "LanguageSetUI/Window/English";
constexpr std::string_view kPickerSubmit = "LanguageSetUI/Window/Submit";
constexpr std::string_view kUnlockButton = "BaseUIs/Training/Frame/Unlock/Frame/Plate/UnlockButton";
constexpr std::string_view kUnlockClose = "BaseUIs/Training/Frame/Unlock/Frame/Plate/CloseButton";
constexpr std::string_view kBuyLife = "BaseUIs/LifeUp/Frame/BuyButton";
constexpr std::string_view kDeveloperButton = "DeveloperTools/DebugButton";
constexpr std::string_view kDeveloperPanel = "DeveloperTools/DebugButtons";

inline std::string BossButton(int boss) { return Concat("BaseUIs/Training/Frame/Boss", boss); }

inline bool IsShown(std::string_view path) { return TestGame::At(path)->IsActive(); }
inline UiText& TextAt(std::string_view path) { return *TestGame::At(path)->Require<UiText>(); }

/// The middle of a slot in the bag.
Vec2 BagSlot(int index);

/// Gives each figure of the results a value of its own, and the clock one just short of twenty minutes.
void CountALongRun();

/// The archer falls, and the game runs until the continue window or the results are ready for a press.
void Fall(TestGame& game);

/// Holds the results' close button, and waits until they have gone.
void CloseResults(TestGame& game);

}  // namespace Windows
