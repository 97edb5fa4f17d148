#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"
#include "ui/EquipSwap.h"
#include "ui/HoldTimer.h"
#include "ui/ItemPanel.h"
#include "ui/StatusPanel.h"

class AccsessObject;
class CanvasGroup;
class LineRenderer;

/// The interaction button, which offers the nearest usable object, and the window that compares found equipment.
class AccsessUI : public Component {
 public:
  /// What is offered: everything, nothing, or what is still of use on a cleared floor.
  enum class AccsessPriority { All, DropItem, MapObject };

  static inline Singleton<AccsessUI> Instance;

  static void Describe(Schema<AccsessUI>& schema);

  // The button: AccsessUI.cpp.

  bool ButtonPush = false;

  /// Counts game time.
  HoldTimer PushTime;

  /// A use is under way, which for equipment lasts until the window closes.
  bool on_Accsess = false;

  /// The press keeps its target, however far the player moves.
  bool AccsessLock = false;
  Ref<Object> AccsessTarget;
  AccsessPriority accsesspriority = AccsessPriority::All;

  void AccessButtonPushDown();
  void AccsessButtonPushUp();
  void AccsessReset();
  void AccsessEnd();

  // The compare window: CompareWindow.cpp.

  static constexpr int kNothingSelected = 999;

  bool EquipWindowEnabled = false;

  /// The selected panel: 0 the status, 1 the worn item, 2 the found one.
  int SerectID = kNothingSelected;

  void EquipWindowPop();
  void EquipWindowElase();

  // A first tap selects a panel, and a second confirms it.
  void EquipSerected_Status();
  void EquipSerected_Before();
  void EquipSerected_Drop();

  void ModsPreview(bool isDropItem);
  void PlayerStatusReload() const { Status.Reload(); }

  /// One coloured line for each stat that the player has.
  static std::string ModStatusGet();

 private:
  // AccsessUI.cpp.
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  void NearSearch();
  bool Offers(Object& object) const;
  void Accsess();
  void AccsessBarReload();
  void ItemLineReload();
  void ShowLabels(AccsessObject& target);
  void HideLabels();

  Ref<Object> ItemLineObj;
  Ref<LineRenderer> ItemLine;
  Ref<Object> BarRectLeft;
  Ref<Object> BarRectRight;
  Ref<UiImage> AccsessTargetIcon;
  Ref<UiText> AccsessTargetText;
  Ref<UiText> AccsessCategoryText;
  Ref<UiImage> AccsessRarityImage;
  Ref<CanvasGroup> ButtonGroup;

  /// What the button shows.
  Ref<Object> Labelled;

  // CompareWindow.cpp.
  void EquipWindowGet();
  void TapPanel(int panel);
  void MarkSelection();

  Ref<Object> EquipWindowRoot;
  StatusPanel Status;
  ItemPanel BeforeEquip;
  ItemPanel DropEquip;
  EquipSwap Swap;
};
