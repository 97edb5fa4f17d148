#pragma once

#include <string>
#include <vector>

#include "core/ConfigHolder.h"
#include "platform/scene/Component.h"

class AccsessObject;
class EnemyBase;
class UiText;

/// The practice dummy of the home base. It teaches the controls, each message waiting for the last to be tried, and
/// keeps the teleporter locked until the lesson is over.
class Enemy_SandBag : public Component {
 public:
  static void Describe(Schema<Enemy_SandBag>& schema);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  void TextGet();
  Routine TeleporterSetting();
  void Teach();

  /// Whether the player is doing what the message on show asks for.
  bool IsLessonTried() const;
  void MessagePop();
  void EndLesson();

  /// The lesson has the archer dash away, so the balloon slides along to stay readable.
  void KeepBalloonInView();

  /// The balloon.
  Ref<Object> CanvasObj;
  Ref<Object> Tail;
  Ref<UiText> text;
  std::vector<std::string> PopTextList;
  bool isTutorialActive = false;
  bool isFirstMessagePop = false;

  /// Seconds since the last message.
  double PopWaitTime = 0;
  int MessageCount = 0;
  int MessageMaxCount = 4;

  Ref<EnemyBase> enemybase;
  Ref<AccsessObject> teleporter;

  // As of the last frame.
  int BeforeLife = 0;
  int BeforeChargeLv = 0;
  ConfigHolder::SetLanguage _BeforeLanguage{};
};
