/*
 * Draws attention to the player with two rings that shrink, turn opposite ways and fade out.
 * PlayerMakerGet must find the rings before anything else is called; Pop then starts the show
 * afresh, and PlayerMakerUpdate carries it on each frame until it hides them.
 */
#include "player/SpawnMarker.h"

#include "platform/render/SpriteRenderer.h"

namespace {

constexpr Vec2 kFirstScale{3, 3};
constexpr Vec2 kLastScale{0.3f, 0.3f};

// Per real second, so that the rings also close and fade while a window is open.
constexpr float kShrinkRate = 1.5f;
// A share of what is left, not a fixed step: at 0.02 seconds a frame it takes 4 percent, so alpha
// goes 1, 0.96, 0.9216.
constexpr float kFadeRate = 2;

constexpr float kDegreesPerSecond = 50;
constexpr float kSecondsBeforeFade = 2.5f;
constexpr float kInvisible = 0.02f;

}  // namespace

void SpawnMarker::PlayerMakerGet(Object& player) {
  PlayerMaker1 = player.Require("PlayerUI/PlayerMaker/Ring1");
  PlayerMaker2 = player.Require("PlayerUI/PlayerMaker/Ring2");
  PlayerMaker1Ren = PlayerMaker1->Require<SpriteRenderer>();
  PlayerMaker2Ren = PlayerMaker2->Require<SpriteRenderer>();
}

void SpawnMarker::Pop() {
  for (const Ref<SpriteRenderer>& ring : {PlayerMaker1Ren, PlayerMaker2Ren}) {
    ring->Tint = kWhite;
    ring->Self().SetScale(kFirstScale);
  }
  // Without this a second Pop would start fading at once.
  PlayerMakerAnimTimeCount = 0;
  SetShown(true);
}

void SpawnMarker::PlayerMakerUpdate() {
  if (!PlayerMakerAnimation) return;
  PlayerMakerAnimTimeCount += Time::Delta();
  PlayerMaker1->Turn(kDegreesPerSecond * Time::Delta());
  PlayerMaker2->Turn(-kDegreesPerSecond * Time::Delta());
  for (const Ref<SpriteRenderer>& ring : {PlayerMaker1Ren, PlayerMaker2Ren}) {
    ring->Self().SetScale(MoveToward(ring->Self().Scale(), kLastScale, kShrinkRate * Time::RealDelta()));
    if (Time::HasElapsed(PlayerMakerAnimTimeCount, kSecondsBeforeFade)) {
      ring->Tint = Lerp(ring->Tint, kClearWhite, kFadeRate * Time::RealDelta());
    }
  }
  // The fade only nears zero, so a small threshold ends it. Both rings fade alike, so one stands
  // for both.
  if (PlayerMaker1Ren->Tint.A <= kInvisible) SetShown(false);
}

void SpawnMarker::SetShown(bool shown) {
  PlayerMakerAnimation = shown;
  PlayerMaker1->SetActive(shown);
  PlayerMaker2->SetActive(shown);
}
