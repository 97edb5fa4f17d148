#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class UiImage;
class UiRect;

/// The wipe that hides every change of map, and the flash over the whole interface. Both run on real time.
class SceneChangeEffect : public Component {
 public:
  static inline Singleton<SceneChangeEffect> Instance;

  /// From the start of a wipe until it covers the screen.
  bool EffectWaiting = false;

  /// Set by the caller when the wipe may leave.
  bool EffectEnd = false;

  static void Describe(Schema<SceneChangeEffect>& schema);

  void SceneChangeEffecting(bool SetMoveUp);

  /// A wipe is on the screen.
  bool IsCovering() const { return static_cast<bool>(SetEffect); }

  /// Starts a wipe and ends when it covers the screen.
  Routine Cover(bool moveUp);

  /// Holds a colour for `SetFlashFadeWaitTime` seconds, then fades it at the rate `SetElaseSpeed`.
  void ScreenFlash(Color SetColor = kWhite, float SetElaseSpeed = 2, float SetFlashFadeWaitTime = 0);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { Call("StartFade"); }
  void OnFrame() override;

  Routine StartFade();
  void MoveWipe();
  void PutWipeAway();
  void FadeFlash();

  std::vector<Ref<Object>> EffectGroup1List;
  Ref<Object> FlashObj;
  Ref<UiImage> FlashImage;
  Ref<Object> SetEffect;
  Ref<UiRect> SetEffectRect;
  bool MoveUp = true;

  // Canvas units from the place where a picture covers the screen.
  float BeforePos = -2500;
  float WaitPos = -100;
  float AfterPos = 2500;

  float FlashElaseSpeed = 2;
  double FlashFadeWaitTime = 0;
  float EffectSpeed = 2000;
};
