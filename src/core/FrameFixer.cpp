/*
 * Adds up slow and fast time from the measured frame rate and lowers the graphics after ten slow
 * seconds, unless five fast ones clear both sums first.
 */
#include "core/FrameFixer.h"

#include "core/ConfigHolder.h"
#include "platform/Log.h"
#include "ui/MainUI.h"

namespace {

constexpr int kFastRate = 45;
constexpr float kSlowSecondsToAct = 10;
constexpr float kFastSecondsToForget = 5;

}  // namespace

void FrameFixer::OnFrame() {
  FinalFrame = Window.Measure();
  (FinalFrame < kFastRate ? LowerFrameCount : HighFrameCount) += Time::Delta();
  // The slow seconds need not be in a row: 6 slow, 4 fast and 5 slow pass the limit.
  if (Time::HasElapsed(LowerFrameCount, kSlowSecondsToAct)) {
    LowerGraphics();
  } else if (Time::HasElapsed(HighFrameCount, kFastSecondsToForget)) {
    LowerFrameCount = HighFrameCount = 0;
  }
}

void FrameFixer::LowerGraphics() {
  ConfigHolder::Instance->SetGraphicQuality(false);
  MainUI::Instance->SettingReload();
  ConfigHolder::Instance->ConfigSave();
  Log::Debug("FPS低下検知");
  Self().Destroy();
}
