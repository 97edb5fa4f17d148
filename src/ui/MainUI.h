#pragma once

#include <vector>

#include "core/Singleton.h"
#include "platform/scene/Component.h"
#include "ui/EquipSwap.h"
#include "ui/HoldTimer.h"
#include "ui/ItemPanel.h"
#include "ui/StatusPanel.h"

class CanvasGroup;
class ResultItemButton;
class UiRect;
class UiSlider;

/// The canvas that is on screen during a run and at the home base, with the windows that live on it. Each section
/// below names the source file that holds it.
class MainUI : public Component {
 public:
  static inline Singleton<MainUI> Instance;

  static void Describe(Schema<MainUI>& schema);

  // The canvas: MainUI.cpp.

  Ref<CanvasGroup> MainCanvasGroup;

  /// The chosen card's title, or at the home base the DavoDidav.
  Ref<UiText> CardText;
  Ref<UiText> AreaText;
  bool NowLoading = false;

  void MainUI_Enabled(bool isActive);
  void SphereIconReload();
  void CardIconChange(bool isCard);
  void AreaCountReload();
  void DavoDidavReload();
  void TitleBack_Reset();

  /// Shows the banner of a cleared floor, and the bag button.
  void AUI_AllDestroy_Pop();
  void AUI_AllReset();
  void LoadingIconSet(bool SetEnabled);

  /// Counts on to the next floor and opens the card window.
  void AccsessTeleport();

  /// Puts the card window away: unless a card's floor is on its way, the archer stays on the floor that she was
  /// leaving, and the count is what it was, for the teleporter to raise again.
  void CardsPutAway();

  /// Shows the icons of the gemstones that are held, in the order of `MainManager::Gems`.
  static void ShowGems(const std::array<Ref<UiImage>, 4>& icons);

  // The sounds of every window: a selection, a confirmation, the start of a hold.
  static void ButtonSE1();
  static void ButtonSE2();
  static void ButtonSE3();

  // The pause and status windows: PauseWindow.cpp.

  bool on_Pause = false;
  bool RestartButtonPush = false;
  HoldTimer RestartButtonPushTime;

  /// On the wipe's object, so that it can open over the results.
  Ref<Object> StatusWindow;

  void PauseButtonPush();
  void PauseON();
  void PauseOFF();
  void RestartButtonPushDown();
  void RestartButtonPushUp() { RestartButtonPush = false; }
  void Restarted();

  /// Fills the pause, status and config windows in the chosen language.
  void UI_Reload();

  void EquipButtonPush();
  void Result_GameOverStatusPush();
  void EquipWindowClose();

  // The config window: ConfigWindow.cpp.

  bool ConfigWindowPop = false;

  void ConfigButtonPush();
  void ConfigCloseButtonPush();
  void SettingReload();
  void LanguageTextSet();

  // Toggles are saved at once, sliders when the window closes.
  void GraphicSettingButtonPush();
  void MoveInvertButtonPush();
  void AimInvertButtonPush();
  void SetLanguageButtonPush();
  void BGMSliderMove();
  void SESliderMove();
  void DeadMaginSliderMove();
  void SubmitTimeSliderMove();

  // The bag window: BagWindow.cpp.

  /// What the player really wears, whatever a window is previewing.
  Ref<Object> OldEquip0;
  Ref<Object> OldEquip1;
  Ref<Object> OldEquip2;
  bool B_ResultButtonPush = false;
  HoldTimer B_ResultButtonPushTime;
  bool TeleportButtonPush = false;
  HoldTimer TeleportButtonPushTime;

  Ref<Object>& OldEquip(size_t slot) { return *std::array{&OldEquip0, &OldEquip1, &OldEquip2}[slot]; }

  void B_ResultButton_PushDown();
  void B_ResultButton_PushUp() { B_ResultButtonPush = false; }
  void ResultWindowOpen();

  // The button that closes the bag.
  void TeleportButton_PushDown();
  void TeleportButton_PushUp() { TeleportButtonPush = false; }
  void ResultTeleportButton();

  /// Ends any selection and preview.
  void TeleportSame();
  void ResultWindowClose();

  // Taps in the bag window: BagTaps.cpp.

  /// The selected item.
  Ref<Object> AccsessTarget;

  /// The selected item is being previewed.
  bool DropGetActive = false;

  /// The slot last tapped.
  Ref<Object> DeleteTarget;

  void Result_DropItem_Push(ResultItemButton& slot);
  void ItemDeleteCountAdd(ResultItemButton& slot);
  void Result_StatusWindow_Push();
  void Result_EquipWindow_Push();
  void Result_EquipBow_Push() { WornSlotPush(0); }
  void Result_EquipCharge_Push() { WornSlotPush(1); }
  void Result_EquipAmulet_Push() { WornSlotPush(2); }

  /// Takes the selected item, or first previews it again.
  void Result_DropEquipItemGet();

 private:
  /// A worn item in the bag window.
  struct WornSlot {
    Ref<UiImage> Frame;
    ItemIcon Picture;
  };

  // MainUI.cpp.
  void OnCreate() override;
  void OnFirstFrame() override { SettingReload(); }
  void OnFrame() override;
  Routine LoadingIconCoroutine();

  Ref<UiImage> CardIcon;
  Asset<Sprite> CardSprite;
  Asset<Sprite> DavoDidavSprite;
  std::array<Ref<UiImage>, 4> SphereIconList;
  Ref<Object> AUI_AllDestroy;
  Ref<Object> B_ResultButton;
  Ref<Object> CardWindow;

  /// The area and floor that the card window was opened from.
  std::array<int, 2> FloorLeft{};
  Ref<Object> LoadIconRect;

  // PauseWindow.cpp.
  static void DescribePause(Schema<MainUI>& schema);
  void FindPauseParts();
  void RestartHoldUpdate();
  void RestartHoldCancel();

  Ref<Object> PauseWindowRoot;
  StatusPanel PauseStatus;
  Ref<UiText> PauseTitleText;
  Ref<UiText> EquipText;
  Ref<UiText> ConfigText;
  Ref<UiText> RestartText;
  Ref<UiText> RestartHintText;
  Ref<UiText> PauseEndText;
  Ref<Object> RestartButton;
  Ref<UiImage> RestartFill;
  StatusPanel Status_Chara;
  std::array<ItemPanel, 3> Status_Equips;

  // ConfigWindow.cpp.
  static void DescribeConfig(Schema<MainUI>& schema);
  void FindConfigParts();
  void ConfigLabelsReload();
  void SettingToggled();

  Ref<Object> ConfigWindow;
  Ref<UiText> ConfigTitleText;
  Ref<UiText> GraphicText;
  Ref<UiText> GraphicSettingText;
  Ref<UiText> MoveInvertText;
  Ref<UiText> MoveInvertSettingText;
  Ref<UiText> AimInvertText;
  Ref<UiText> AimInvertSettingText;
  Ref<UiText> LanguageSettingText;
  Ref<UiText> BGM_Text;
  Ref<UiSlider> BGM_Slider;
  Ref<UiText> BGM_CountText;
  Ref<UiText> SE_Text;
  Ref<UiSlider> SE_Slider;
  Ref<UiText> SE_CountText;
  Ref<UiText> DeadMaginText;
  Ref<UiSlider> DeadMaginSlider;
  Ref<UiText> DeadMaginCountText;
  Ref<UiText> SubmitTimeText;
  Ref<UiSlider> SubmitTimeSlider;
  Ref<UiText> SubmitTimeCountText;
  Ref<UiText> ConfigCloseText;

  // BagWindow.cpp.
  static void DescribeBag(Schema<MainUI>& schema);
  void FindBagParts();
  void BagHoldsUpdate();
  void DropIconReload();
  void DropIconClear();
  void BagStatusReload();
  void WornSlotsReload();
  void WornItemsRestore();
  void WindowCheckReset();
  void DeleteCountReset();

  Ref<Object> ResultWindow;
  Ref<UiRect> ResultContents;
  Asset<Template> DropItemButton;
  std::vector<Ref<UiImage>> DropFrameList;
  StatusPanel Result_Status;
  ItemPanel Result_Equip;
  ItemPanel Result_Drop;
  std::array<WornSlot, 3> Result_EquipSlots;
  Ref<Object> DeleteCircle;
  Ref<UiImage> DeleteCircleImage;
  Ref<UiImage> B_ResultFill;
  Ref<UiImage> TeleportFill;

  // BagTaps.cpp.
  void SelectEquipment(ResultItemButton& slot);
  void PreviewSelection();
  void WornSlotPush(size_t slot);
  void Result_Status_Equip_Same();
  void RemoveFloorItem(Object& item);

  EquipSwap Swap;

  /// From 0 to 1.
  float DeleteTapCount = 0;
  float DeleteTapCountSet = 5;
};
