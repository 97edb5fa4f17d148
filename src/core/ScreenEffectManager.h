#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class SpriteRenderer;

/// The short blink of colour over the field that marks hits, breaks and floor clears.
class ScreenEffectManager : public Component {
 public:
  /// Real seconds.
  static constexpr float kBlink = 0.03f;

  static inline Singleton<ScreenEffectManager> Instance;

  /// Shows the colour for that many real seconds.
  void ScreenEffect_Basic(float SetEffectTime = kBlink, Color SetColor = kWhite);
  void EffectAllElase() { Basic->SetActive(false); }

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Object> Basic;
  Ref<SpriteRenderer> Basic_Ren;
  double EffectTime = 0;
};
