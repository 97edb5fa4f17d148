#pragma once

#include <cstdint>

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class Animator;
class UiImage;
class UiRect;
class UiText;
enum class AdvertResult;

/// The window after the results, which counts the run's energy into DavoDidav. An advert adds half as much again.
class TierUIRoot : public Component {
 public:
  static inline Singleton<TierUIRoot> Instance;

  /// The window is up.
  bool UI_ElaseWaiting = false;

  static void Describe(Schema<TierUIRoot>& schema);

  /// Opens the window, or starts it over.
  void TearsWindowOpen();
  void SubmitButtonOK();
  void SubmitButtonAd();

  void ShowRewardedAd();
  void HandleShowResult(AdvertResult result);
  void AdReward();
  void AdFailed();

 private:
  void OnCreate() override;
  void OnFrame() override;

  Routine CountAnimation();
  Routine CountEnergy();
  /// Pays what is still to be counted, and saves the total. Only the count's first ending does so.
  void SaveTheCount();
  void ShowTears();

  Ref<Object> WindowRoot;
  Ref<Animator> WindowRootAnim;
  Ref<Object> SubmitButton;
  Ref<Object> AdButton;
  Ref<UiRect> SubmitButtonRect;
  Ref<UiImage> EnergyImage;
  Ref<UiText> EnergyText;
  Ref<UiText> TearsText;

  /// Still to be counted. Wide, so that the bonuses cannot overflow it.
  int64_t EnergyCount = 0;
  int TearsCount = 0;

  /// The count has begun, and its total is yet to be saved.
  bool Counting = false;

  /// A tap asked for the count to finish at once.
  bool SkipPush = false;
};
