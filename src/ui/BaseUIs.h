#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class Animator;
class FillButton;
class UiImage;
class UiRect;
class UiText;

/// The two windows of the home base, in which DavoDidav buy boss training and more life.
class BaseUIs : public Component {
 public:
  static inline Singleton<BaseUIs> Instance;

  static void Describe(Schema<BaseUIs>& schema);

  // Boss training, where bosses count from 1: BossTrainingWindow.cpp.
  void BossTrainingWindowPop();
  void BossTrainingStart(int boss);
  void UnlockSubmit_DavoDidav();
  void BossUnlocked(int boss);
  void BossUnlockWindowClose();
  void BossTrainingWindowCloseStart();
  void HaveTearsReload();

  // Life increases: LifeUpWindow.cpp.
  void LifeUpperWindowPop();
  void LifeAddSubmit_DavoDidav();
  void LifeIncreaced();
  void LifeUpperWindowCloseStart();
  void Life_TearsPriceReload();

  static void PlayerControllEnabled(bool enabled);

 private:
  static constexpr int kBossCount = 5;
  static constexpr int kNoBoss = 999;

  static constexpr std::array<int, kBossCount> BossUnlockPrice_Tears{100, 2000, 6000, 25000, 99999};

  /// By the number of increases already bought.
  static constexpr std::array LifeUnlockPrice_Tears{100, 500, 2800, 9800, 25000, 45000, 99999, 9999999};

  void OnCreate() override;

  void OpenWindow(Object& window, Animator& animator);
  static void CloseWindow(Animator& animator);
  static bool CanPay(int price);
  static void Pay(int price);
  static void ShowPrice(UiText& text, int price);
  void CelebratePurchase() const;

  void OpenUnlockPanel(int boss);
  Routine BossTrainingcoroutine(int boss);

  /// Nothing once life is at its cap.
  static std::optional<int> NextLifePrice();
  void ShowLifeOffer();

  bool WindowFirstOpen = false;

  Ref<Object> BossTrainingWindow;
  Ref<Animator> BossTrainingAnim;
  std::array<Ref<Object>, kBossCount> BossButtonList;
  std::array<Ref<Object>, kBossCount> BossLockObjList;
  std::array<Ref<UiImage>, kBossCount> BossLockImageList;
  Ref<UiText> HaveTearsText;

  /// The boss whose unlock panel is open.
  int SelectBossNum = kNoBoss;
  Ref<Object> BossUnlockWindowRoot;
  Ref<Animator> BossUnlockWindowAnim;
  Ref<UiRect> BossUnlockFrame;

  /// What the panel holds, which hangs from the frame below or above the chosen row.
  Ref<UiRect> BossUnlockPlate;
  Ref<Object> BossUnlockBG;
  Ref<FillButton> TearsFillButton;
  Ref<UiText> PriceText_Tears;

  Ref<Object> LifeAddWindowRoot;
  Ref<Animator> LifeUpperAnim;
  std::vector<Ref<UiImage>> LifeIconList;
  Ref<Object> LifeAddButton_Tears;
  Ref<FillButton> LifeAddTearsFill;
  Ref<UiText> LifeWindow_TearsCount;
  Ref<UiText> LifePrice_Tears;
};
