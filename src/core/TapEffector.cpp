/*
 * Polls the input each frame and hands a press's position to the effect manager.
 */
#include "core/TapEffector.h"

#include "core/EffectManager.h"
#include "platform/input/Input.h"

void TapEffector::OnFrame() {
  if (Input::Pressed()) EffectManager::Instance->TapEffect1Emit(Input::PointerPosition());
}
