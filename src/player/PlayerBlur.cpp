/*
 * Shows a copied pose that fades in place and then goes back to the pool. Enabling restores the
 * full colour, which a reused image needs because its last fade left it nearly clear.
 */
#include "player/PlayerBlur.h"

#include "core/ObjectPool.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"

namespace {

constexpr float kFadeRate = 2;
// Each step removes a share of what is left, so alpha never quite reaches zero and needs a cutoff.
// From 1, it gets here after about 1.5 seconds.
constexpr float kInvisible = 0.05f;

}  // namespace

void PlayerBlur::Describe(Schema<PlayerBlur>& schema) { schema.Field("BaseColor", &PlayerBlur::BaseColor); }

void PlayerBlur::OnCreate() {
  Ren = Require<SpriteRenderer>();
  BowRen = Require<SpriteRenderer>("Bow");
  ElaseColor = BaseColor.WithAlpha(0);
}

void PlayerBlur::OnEnable() { Tint(BaseColor); }

void PlayerBlur::OnFrame() {
  if (Ren->Tint.A <= kInvisible) return Elase();
  Tint(Lerp(Ren->Tint, ElaseColor, kFadeRate * Time::Delta()));
}

void PlayerBlur::SpriteSet(const Asset<Sprite>& SetPlayerSprite, const Asset<Sprite>& SetBowSprite, bool Flip) {
  Ren->Picture = SetPlayerSprite;
  BowRen->Picture = SetBowSprite;
  Ren->FlipX = BowRen->FlipX = Flip;
}

void PlayerBlur::Tint(Color color) { Ren->Tint = BowRen->Tint = color; }

void PlayerBlur::Elase() { ObjectPool::instance->ReleasePooled(Self()); }
