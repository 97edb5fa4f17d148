#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"
#include "ui/HoldTimer.h"

class Animator;
class UiImage;
class UiText;

/// Keeps the statistics and the play clock of a run, and shows them when it ends.
class GameOverWindow : public Component {
 public:
  static inline Singleton<GameOverWindow> Instance;

  int Count_DestroyEnemy = 0;
  int Count_Damage = 0;
  int Count_DamageTaken = 0;
  int Count_GetGold = 0;
  int Count_GetTE = 0;
  int Count_WeaponGet = 0;

  /// Real seconds, pauses included.
  float Count_GameTime = 0;
  bool TimeCountEnabled = false;
  std::string GameTimeString;

  bool ButtonPush = false;
  HoldTimer PushTime;

  /// From the opening until both this window and the DavoDidav window are gone.
  bool WindowElaseWaiting = false;

  static void Describe(Schema<GameOverWindow>& schema);

  void GameOverWindow_Enabled(std::string_view SetTitle);
  void TimeFloatToString();
  void GameOverReset();

  /// Puts the window away at once, for a run's end that a fault cuts short.
  void Dismiss();

  void WindowPopAnimEnded();
  void CloseButton_PushDown();
  void CloseButton_PushUp();
  void WindowCloseStart();
  void WindowElased();

 private:
  void OnCreate() override;
  void OnFrame() override;

  void ComposeColumns();
  Routine AwaitDavoDidavWindow();

  Ref<UiText> WindowTitletext;
  Ref<Object> MainWindow;
  Ref<UiText> ResultText1;
  Ref<UiText> ResultText2;
  Ref<UiImage> ButtonFill;
  Ref<Animator> Anim;

  // The two columns in full, and how many bytes of each have been typed out.
  std::string SetContentsText;
  std::string SetCountText;
  size_t ContentsTextCount = 0;
  size_t CountTextCount = 0;

  bool WindowPopAnimEnd = false;
  bool ButtonEnabled = false;
};
