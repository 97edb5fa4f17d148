#pragma once

#include "platform/scene/Component.h"

class SpriteRenderer;

/// A pooled after-image of the archer and her bow, which fades where she was.
class PlayerBlur : public Component {
 public:
  Color BaseColor = kWhite;

  static void Describe(Schema<PlayerBlur>& schema);

  void SpriteSet(const Asset<Sprite>& SetPlayerSprite, const Asset<Sprite>& SetBowSprite, bool Flip);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  void Tint(Color color);
  void Elase();

  Ref<SpriteRenderer> Ren;
  Ref<SpriteRenderer> BowRen;
  Color ElaseColor;
};
