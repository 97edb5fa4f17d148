// The staff roll: the camera crosses a map of its own in time with the music.

#include "core/BGMPool.h"
#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "core/SceneChangeEffect.h"
#include "core/WayOn.h"
#include "core/ZoomCamera2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/routines/OnFault.h"
#include "player/PlayerBase.h"
#include "ui/RunEnd.h"
#include "world/BGSetter.h"
#include "world/MapManager.h"
#include "world/story/EndRollCanvas.h"
#include "world/story/EventManager.h"

namespace {

/// The camera comes to rest this many seconds before the music ends.
constexpr float kLastChordSeconds = 2.582f;
constexpr float kMusicFadeRate = 0.2f;
constexpr int kSettlingFrames = 5;

/// The roll lasts as long as its music, a little over two minutes.
constexpr double kLongestRoll = 180;

}  // namespace

Routine EventManager::StaffRoll() {
  // A roll that a fault cuts short still ends as a roll does: with its results, the DavoDidav bonus and its count.
  bool ending = false;
  const OnFault end([this, &ending] {
    if (!ending) Start(StaffRollEnd());
  });
  const WayOn::Hold leading("the staff roll", kLongestRoll);
  OnEndrollAdSkip = true;
  StaffRollSkip = false;
  BGMPool::Instance->AllBGMEnd(false, 0);
  EventSet();
  MapManager::Instance->StaffRollMapInstant();
  BGSetter::Instance->BG_Setting("BlackBG", "BlackBG", "BlackBG", "BlackBG");
  co_await EndOfFrame();
  co_await WaitTime(2);

  SceneChangeEffect::Instance->EffectEnd = true;
  const Ref<Object> target = MainManager::FindTag("EndRollCameraTarget");
  ZoomCamera2D::Instance->ObjectZoomIn(target, true);
  ZoomCamera2D::Instance->zoommode = ZoomCamera2D::ZoomMode::ObjectZoomWide;
  co_await WaitTime(2);

  BGMPool::Instance->BGMStart("Endroll", 0, false, 0, {}, false);
  const Vec2 from = target->Position();
  const Vec2 to = MainManager::FindTag("EndRollCameraEndPos")->Position();
  co_await EndOfFrame();

  const Ref<AudioSource> music = BGMPool::Instance->BGMSourceList[0];
  // A roll whose music did not start has nothing to keep time by, and goes to its end.
  const float runSeconds = music->Clip ? music->Clip->Length() - kLastChordSeconds : 0;
  for (float progress = 0; progress < 1 && !StaffRollSkip;) {
    progress = runSeconds > 0 ? music->PlayPosition() / runSeconds : 1;
    target->SetPosition(Lerp(from, to, progress));
    co_await NextFrame();
  }

  EndRollCanvas::SkipEnter = true;
  if (!StaffRollSkip) co_await WaitTime(5);
  ending = true;
  Start(StaffRollEnd());
}

Routine EventManager::StaffRollEnd() {
  // The roll has been seen, even if a fault keeps its results from the player.
  const OnFault count(CountTheStaffRoll);
  const WayOn::Hold leading("the staff roll's end");
  BGMPool::Instance->AllBGMEnd(true, kMusicFadeRate);
  co_await RunEnd::Finish(std::string(kRollTitle));

  for (int frame = 0; frame < kSettlingFrames; ++frame) co_await NextFrame();
  CountTheStaffRoll();
  ZoomCamera2D::Instance->QuickLook(PlayerBase::Instance->Self());
}

void EventManager::CountTheStaffRoll() {
  ConfigHolder::Instance->StaffrollReach = 1;
  ConfigHolder::Instance->ConfigSave();
}
