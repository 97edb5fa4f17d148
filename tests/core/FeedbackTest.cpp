/*
 * Runs pooled objects, damage numbers, fly text, the scene wipe and the camera inside a live
 * TestGame, and judges them by child counts, flags and positions. A case builds its game before it
 * reads a static instance. It then lets frames or seconds pass and checks what the scene holds.
 */
#include <gtest/gtest.h>

#include "core/DamageUI.h"
#include "core/FlyTextCanvas.h"
#include "core/ObjectPool.h"
#include "core/SceneChangeEffect.h"
#include "core/ZoomCamera2D.h"
#include "platform/render/Camera.h"
#include "player/PlayerBase.h"
#include "support/TestGame.h"

namespace {

TEST(ObjectPool, ReusesGrowsAndReplacesWhatWasDestroyed) {
  TestGame game;
  ObjectPool& pool = *ObjectPool::instance;
  const Asset<Template> arrow = Resources::Load<Template>("PlayerAttack/LightArrow/LightArrow");
  const int filled = pool.Self().ChildCount();
  // This arrow and the 199 of the loop come from the filled pool, so the child count stays put;
  // the 201st makes it grow by one.
  const Ref<Object> first = pool.GetPooled(arrow, {});
  for (int i = 1; i < 200; ++i) pool.GetPooled(arrow, {});
  EXPECT_EQ(pool.Self().ChildCount(), filled);
  pool.GetPooled(arrow, {});
  EXPECT_EQ(pool.Self().ChildCount(), filled + 1);

  pool.AllPooling();
  // The pool still lists the destroyed arrow, so a later request meets a dead entry, which it must
  // replace and log once.
  first->Destroy();
  game.Run();
  EXPECT_TRUE(pool.GetPooled(arrow, {})->IsActive());
  EXPECT_EQ(game.Logged("ObjectPool参照時にnullだったオブジェクト:LightArrow"), 1);
}

TEST(DamageUI, ShowsAtMost51NumbersAlsoAfterAReloadWithNumbersShowing) {
  TestGame game;
  for (int scene = 0; scene < 2; ++scene) {
    // On the second pass the reload comes while 51 numbers are showing. The static count must be
    // back at 0, or the new scene would refuse numbers too early.
    Scene::Reload();
    game.Run(6);
    ASSERT_EQ(DamageUI::PopUICount, 0);
    for (int i = 0; i < 60; ++i) DamageUI::Instance->DamagePopUp(i, {}, DamageUI::PopType::Normal);
    EXPECT_EQ(DamageUI::Instance->Self().ChildCount(), 51);
  }
  game.RunSeconds(1.6f);
  EXPECT_EQ(DamageUI::PopUICount, 0);
}

TEST(FlyText, TheLastMessageIsNotRepeatedUntilOneEnds) {
  TestGame game;
  FlyTextCanvas& canvas = *FlyTextCanvas::Instance;
  // The second GUARD repeats the last message and is dropped. The one after PARRY counts, which
  // makes three.
  for (const char* text : {"GUARD", "GUARD", "PARRY", "GUARD"}) canvas.FlyTextPop(text);
  EXPECT_EQ(canvas.Self().ChildCount(), 3);
  game.RunSeconds(1.6f);
  canvas.FlyTextPop("GUARD");
  EXPECT_EQ(canvas.Self().ChildCount(), 1);
}

TEST(Wipe, CoversOnRealTimeAndStaysUntilItIsLetGo) {
  TestGame game;
  SceneChangeEffect& wipe = *SceneChangeEffect::Instance;
  const auto isShown = [&] {
    const auto& pictures = wipe.Require("EffectGroup1")->Children();
    return std::any_of(pictures.begin(), pictures.end(), [](Object* picture) { return picture->IsActive(); });
  };
  // With game time stopped, the wipe can move on real time only.
  Time::SetScale(0);
  for (const bool up : {true, false}) {
    wipe.SceneChangeEffecting(up);
    game.RunSeconds(1.15f);
    EXPECT_TRUE(wipe.EffectWaiting);
    game.RunSeconds(0.1f);
    EXPECT_FALSE(wipe.EffectWaiting);
    game.RunSeconds(5);
    EXPECT_TRUE(isShown());
    wipe.EffectEnd = true;
    game.RunSeconds(1.25f);
    EXPECT_FALSE(isShown());
  }
}

TEST(GameCamera, FitsTheWideViewToEachScreen) {
  // On the first two screens the size is 1.96875 times height over width: 2340 / 1080 gives 4.2656
  // and 1024 / 768 gives 2.625. The wide screen would get 1.107 that way, but 1.75 is expected.
  for (const auto& [screen, size] :
       {std::pair{Vec2{1080, 2340}, 4.2656f}, {{768, 1024}, 2.625f}, {{1920, 1080}, 1.75f}}) {
    TestGame game({.ScreenSize = screen});
    game.PassTitle();
    game.RunSeconds(1);
    EXPECT_NEAR(ZoomCamera2D::Instance->_camera->OrthographicSize, size, 1e-3f);
  }
}

TEST(GameCamera, AFarEnemyPullsItOnlyToItsLeashAndShakesUnwind) {
  TestGame game;
  game.PassTitle();
  ZoomCamera2D& camera = *ZoomCamera2D::Instance;
  const Ref<Object> enemy = Scene::Root().AddChild("Enemy");
  enemy->SetTag("ActiveEnemy");
  enemy->SetPosition(PlayerBase::Instance->Position() + Vec2{10, 0});

  for (int i = 0; i < 5; ++i) camera.CameraShake(3, 0.05f);
  // Shakes move the parent, so the jolt is read there, apart from the camera's own following.
  // Three shakes of 0.05 add up to 0.15 at most.
  const Vec2 jolt = camera.Self().Parent()->Position();
  EXPECT_LE(std::max(std::abs(jolt.X), std::abs(jolt.Y)), 0.151f) << "only three run at once";
  game.RunSeconds(5);
  EXPECT_NEAR(camera.Self().Parent()->Position().Length(), 0, 1e-6f);
  // The enemy is 10 away, yet the camera leaves the archer by no more than 0.7.
  EXPECT_NEAR(camera.Position().X - PlayerBase::Instance->Position().X, 0.7f, 1e-3f);
}

}  // namespace
