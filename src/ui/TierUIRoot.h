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

  /// Whether the end of this run counts its energy into DavoDidav: not in the trial, nor after a boss training.
  static bool PaysThisRun();

  /// A run's end has begun, and its energy is owed unless it pays none.
  void Owe() {
    Owed = PaysThisRun();
    BonusAdded = false;
    Ends();
  }

  /// A run's end has begun, whether it pays or not.
  void Ends() { Ending = true; }

  /// From the start of a run's end until the next run: all that is left is the road home.
  bool IsEnding() const { return Ending || Owed || Counting; }

  /// A continue takes the run back from its end: nothing is owed until it ends again.
  void RunGoesOn() { Owed = Ending = false; }

  /// A new run, at the base.
  void RunBegins() { Ending = false; }

  /// Pays and saves what the run is still owed, counted or not, without the window: for a run's end that a fault cuts
  /// short. The window closes.
  void PayWhatIsOwed();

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
  /// The run's energy and the DavoDidav held, as the count starts from them, with no bonus.
  void TakeTheRun();
  void Close();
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

  /// The run's energy is yet to be saved as DavoDidav.
  bool Owed = false;

  /// The run's end has begun.
  bool Ending = false;

  /// The count has begun: what it owes is in `EnergyCount` and `TearsCount`.
  bool Counting = false;

  /// The window holds the bonus, for an advert watched or after the true ending, in `EnergyCount`.
  bool BonusAdded = false;

  /// A tap asked for the count to finish at once.
  bool SkipPush = false;
};
