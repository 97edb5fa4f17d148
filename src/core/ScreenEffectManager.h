#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class SpriteRenderer;

/// The short blink of colour over the field that marks hits, breaks and floor clears.
class ScreenEffectManager : public Component {
 public:
  static inline Singleton<ScreenEffectManager> Instance;

  /// Shows the colour for that many real seconds.
  void ScreenEffect_Basic(float SetEffectTime = 0.03f, Color SetColor = kWhite);
  void EffectAllElase() { Basic->SetActive(false); }

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Object> Basic;
  Ref<SpriteRenderer> Basic_Ren;
  float EffectTime = 0;
};
