#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"
#include "ui/HoldTimer.h"

class Animator;
class UiImage;
class UiText;

/// The choice between two tarot cards, which decides how the next floor is built. It opens when its object is shown.
class CardUI : public Component {
 public:
  enum class SelectCard { None, Left, Right };

  /// Empty until the window has first been shown.
  static inline Singleton<CardUI> Instance;

  int Card_ID_L = 0;
  int Card_ID_R = 0;

  static void Describe(Schema<CardUI>& schema);

  void RandomCardSelect();

  /// Writes a card's description into `text` or, when it is `chosen`, builds its floor.
  void CardSelected(int id, UiText& text, bool chosen);

  void LeftCardPushDown() { PressCard(SelectCard::Left, SelectTime_R); }
  void RightCardPushDown() { PressCard(SelectCard::Right, SelectTime_L); }
  void LeftCardPushUp() { selectcard = SelectCard::None; }
  void RightCardPushUp() { selectcard = SelectCard::None; }

  void CardSelected_L();
  void CardSelected_R();

  /// A card has been held to the end, and the wipe has covered the screen for its floor to be built.
  bool IsFloorOnItsWay() const { return CardSelectEnd; }
  void WindowClose() { Start(WindowCloseCoroutine()); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  /// Draws one card, shows it, and gives its id.
  int Deal(UiImage& face, UiText& description);
  void PressCard(SelectCard side, HoldTimer& other);
  void CountHolds(float holdTime);
  void CardSelectedSame();
  Routine WindowCloseCoroutine();

  Ref<Animator> anim;
  Ref<UiImage> Card_L;
  Ref<UiImage> Card_R;
  Ref<UiImage> CardFill_L;
  Ref<UiImage> CardFill_R;
  Ref<UiText> CardStatusText_L;
  Ref<UiText> CardStatusText_R;

  /// By card id.
  std::vector<Asset<Sprite>> CardSprite;

  /// The bag of card ids, in which repeats are weights.
  std::vector<int> _CardList;

  SelectCard selectcard = SelectCard::None;
  HoldTimer SelectTime_L;
  HoldTimer SelectTime_R;
  int SelectedCardID = 0;
  bool CardSelectEnabled = false;
  bool SceneEffectWaiting = false;
  bool CardSelectEnd = false;
};
