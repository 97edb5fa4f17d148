/*
 * Makes the core components known to the scene system by handing their types to a registry. Each
 * call adds a group of related types to the same registry.
 */
#include "Game.h"
#include "core/BGMPool.h"
#include "core/CameraScript.h"
#include "core/ConfigHolder.h"
#include "core/DamagePop.h"
#include "core/DamageUI.h"
#include "core/EffectManager.h"
#include "core/FlyTextCanvas.h"
#include "core/FlyTextObj.h"
#include "core/FrameFixer.h"
#include "core/FrameRateChecker.h"
#include "core/ImageAnim.h"
#include "core/LanguageSetUI.h"
#include "core/LanguageSetter.h"
#include "core/ObjectPool.h"
#include "core/SceneChangeEffect.h"
#include "core/ScreenEffectManager.h"
#include "core/SheetHolder.h"
#include "core/SoundObject.h"
#include "core/SoundPool.h"
#include "core/SpriteAnim.h"
#include "core/TapEffector.h"
#include "core/TimeCounter.h"
#include "core/VersionText.h"
#include "core/WayOn.h"
#include "core/ZoomCamera2D.h"
#include "core/develop/AdIdChecker.h"
#include "core/develop/DebugButton.h"
#include "core/develop/FrameLine.h"
#include "core/develop/TestScroll.h"
#include "platform/scene/Schema.h"

// `Beam`, `Flipbook` and `CopyPool` have no entry, since they derive from nothing and are plain
// helpers for other code. A new core component needs its header included above and its type in one
// of these lists.
void RegisterCore(ComponentRegistry& registry) {
  registry.Add<MainManager, ConfigHolder, SheetHolder, LanguageSetter, LanguageSetUI, ObjectPool>();
  registry.Add<SoundPool, SoundObject, BGMPool>();
  registry.Add<ZoomCamera2D, CameraScript, SceneChangeEffect, ScreenEffectManager>();
  registry.Add<DamageUI, DamagePop, FlyTextCanvas, FlyTextObj, EffectManager, ImageAnim, SpriteAnim, TapEffector>();
  registry.Add<FrameFixer, FrameRateChecker, TimeCounter, VersionText, WayOn>();
  registry.Add<AdIdChecker, DebugButton, FrameLine, TestScroll>();
}
