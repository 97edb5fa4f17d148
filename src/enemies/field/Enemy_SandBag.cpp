/*
 * Runs the tutorial as a chain of messages in a balloon. Teaching starts once the player has
 * control, and each later message waits for a reading time and for the act that the current one
 * asks for. Two saved flags keep the lesson and the dummy from coming back, and the teleporter is
 * opened through EndLesson. OnFrame ends by recording the state that the next frame's checks
 * compare with.
 */
#include "enemies/field/Enemy_SandBag.h"

#include "core/MainManager.h"
#include "core/ZoomCamera2D.h"
#include "enemies/EnemyBase.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiText.h"
#include "player/PlayerBase.h"
#include "world/AccsessObject.h"

namespace {

/// Saved as 1 once the lesson is over, and once the dummy has been knocked down.
constexpr std::string_view kLessonOverKey = "TutorialEnd";
constexpr std::string_view kDummyGoneKey = "isTutorialEnd";

constexpr int kFirstTextId = 58;
constexpr float kReadingSeconds = 3;
constexpr Vec2 kPopScale{0, 2};
constexpr float kPopSpeed = 5;

// From the middle of the balloon: the room that it needs to either side, and how far its tail can slide.
constexpr float kBalloonRoom = 1.3f;
constexpr float kTailReach = 1;

}  // namespace

void Enemy_SandBag::Describe(Schema<Enemy_SandBag>& schema) {
  schema.Field("CanvasObj", &Enemy_SandBag::CanvasObj)
      .Field("Tail", &Enemy_SandBag::Tail)
      .Field("text", &Enemy_SandBag::text)
      .Field("MessageMaxCount", &Enemy_SandBag::MessageMaxCount);
}

void Enemy_SandBag::OnFirstFrame() {
  if (Prefs::GetInt(kDummyGoneKey, 0) == 1) {
    // Leaves enemybase unset, which is how OnDestroy tells this exit from a defeat.
    Self().Destroy();
    return;
  }
  enemybase = Require<EnemyBase>();
  _BeforeLanguage = ConfigHolder::Instance->setlanguage;
  TextGet();
  Start(TeleporterSetting());
}

void Enemy_SandBag::OnFrame() {
  if (isTutorialActive) {
    Teach();
    KeepBalloonInView();
  } else {
    // Once set it stays set, so losing control later does not pause the lesson.
    isTutorialActive = PlayerBase::Instance->b_controll_enabled && MainManager::Instance->b_ControllEnable;
  }

  if (_BeforeLanguage != ConfigHolder::Instance->setlanguage) {
    TextGet();
    Log::Debug("Tutorial_TextGet");
  }
  _BeforeLanguage = ConfigHolder::Instance->setlanguage;
  // Recorded after Teach has run. Taken before it, these would equal the current values, and
  // neither a hit nor a spent charge would be noticed.
  BeforeLife = FloorToInt(enemybase->EnemyLife);
  BeforeChargeLv = PlayerBase::Instance->i_ChargeLv;
  ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Wide;
}

void Enemy_SandBag::OnDestroy() {
  // Only a defeat counts. If the dummy goes while it still has life, nothing is saved and it will
  // be there next time.
  if (!enemybase || enemybase->EnemyLife > 0) return;
  EndLesson();
  ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::Wide;
  Log::Debug("TutorialEnd");
  Prefs::SetInt(kDummyGoneKey, 1);
  Prefs::Save();
}

void Enemy_SandBag::TextGet() {
  PopTextList.clear();
  for (int message = 0; message < MessageMaxCount; ++message) {
    PopTextList.emplace_back(MainManager::LanguageTextSearch2(kFirstTextId + message));
  }
}

Routine Enemy_SandBag::TeleporterSetting() {
  Log::Debug("TeleporterSetting");
  co_await NextFrame();
  // With the lesson already over, teleporter stays unset and is not locked. EndLesson looks it up
  // for itself if it needs it.
  if (Prefs::GetInt(kLessonOverKey, 0) != 0) co_return;

  teleporter = AccsessObject::FindTeleporter();
  if (!teleporter) co_return;
  teleporter->BossTeleporterSet();
  Log::Debug("Teleporter_Enabled_False");
}

void Enemy_SandBag::Teach() {
  PopWaitTime += Time::Delta();
  // The first message needs only the time. For the others the act must happen in a frame after the
  // three seconds are up: a hit landed sooner does not count.
  if (Time::HasElapsed(PopWaitTime, kReadingSeconds) && (!isFirstMessagePop || IsLessonTried())) MessagePop();
  if (isFirstMessagePop) CanvasObj->SetScale(MoveToward(CanvasObj->Scale(), {1, 1}, kPopSpeed * Time::Delta()));
}

bool Enemy_SandBag::IsLessonTried() const {
  using enum PlayerBase::ActionAnim;
  const PlayerBase& player = *PlayerBase::Instance;
  // MessagePop has already moved the count on, so 1 means that the first text is showing.
  switch (MessageCount) {
    case 1:  // A hit.
      return FloorToInt(enemybase->EnemyLife) != BeforeLife;
    case 2:  // A dash in the air.
      return !player.ShotEndMove && !player.b_Grounded && player.b_DashGravityZero;
    case 3:  // A charged shot.
      return player.i_ChargeLv < BeforeChargeLv;
    case 4:  // Any shot.
      return player.actionanim == UpShot || player.actionanim == SideShot || player.actionanim == DownShot;
    default:
      return false;
  }
}

void Enemy_SandBag::MessagePop() {
  isFirstMessagePop = true;
  PopWaitTime = 0;
  if (MessageCount < MessageMaxCount) {
    text->Text = PopTextList[MessageCount++];
    CanvasObj->SetScale(kPopScale);
  }
  // Reached as the last message appears, not when it has been tried: with four messages, the call
  // that shows the fourth takes the count from 3 to 4.
  if (MessageCount == MessageMaxCount) EndLesson();
}

void Enemy_SandBag::EndLesson() {
  Prefs::SetInt(kLessonOverKey, 1);
  // Also called on the dummy's defeat, perhaps before any lookup, and a scene without a teleporter
  // is allowed.
  if (!teleporter) teleporter = AccsessObject::FindTeleporter();
  if (teleporter) teleporter->BossTeleportActivate();
}

void Enemy_SandBag::KeepBalloonInView() {
  const Rect view = Camera::Main()->View();
  // Kept at 0 or more, because std::clamp needs its lower bound not to exceed the upper one, as it
  // would in a view narrower than 2.6.
  const float slack = std::max(view.Size().X / 2 - kBalloonRoom, 0.0f);
  const float x = std::clamp(Position().X, view.Centre().X - slack, view.Centre().X + slack);
  CanvasObj->SetPosition({x, CanvasObj->Position().Y});
  // The tail points back at the dummy. In a view 8 wide the slack is 2.7, so a dummy 3.2 right of
  // centre has its balloon at 2.7 and the tail 0.5 to the right.
  Tail->SetLocalPosition({std::clamp(Position().X - x, -kTailReach, kTailReach), 0});
}
