/*
 * Finds the window that is waiting for the player and queues the touches that answer it, one
 * gesture sequence a call. Answer tries the windows in a fixed order and stops at the first that
 * is open; longer dealings, such as taking an item from the bag, are spread over several calls
 * that each look at the screen afresh. All gestures end in Touch or ScrollBag, which queue events
 * on the finger for later frames.
 */
#include "play/Menus.h"

#include "platform/widgets/Ui.h"
#include "play/Finger.h"
#include "play/Outfit.h"
#include "support/Windows.h"
#include "ui/AccsessUI.h"
#include "ui/MainUI.h"
#include "ui/ResultItemButton.h"

namespace {

using namespace Windows;

// Seconds.
constexpr float kTapTime = 0.08f;
constexpr float kReadingTime = 0.7f;
constexpr float kHoldExcess = 0.15f;

/// The picker, and buttons that are marked as fixed, take this long whatever the setting.
constexpr float kFixedHoldTime = 1;

constexpr int kScrollFrames = 12;

/// A window with one sensible answer.
struct Prompt {
  // The path of the widget that is touched; the prompt counts as open while that widget is active.
  std::string_view Button;
  bool IsHeld = false;
};

/// From front to back.
constexpr std::array kPrompts{
    Prompt{"ToBeContinuedObj/Canvas"},
    Prompt{kStatusClose},
    Prompt{kCountButton, true},
    Prompt{kResultsClose, true},
    Prompt{kContinueYes, true},
    Prompt{kResumeOverlay},
    Prompt{kUnlockClose},
    Prompt{"BaseUIs/Training/Frame/CloseButton"},
    Prompt{"BaseUIs/LifeUp/Frame/CloseButton"},
    Prompt{kConfigClose},
    Prompt{"MainUI/PauseWindow/Pause_Status_Root/PauseEndButton"},
};

// Rounds down, so a time shorter than one step gives no frames.
int Frames(float seconds) { return static_cast<int>(seconds / Clock::kStep); }

// A widget that does not exist counts as closed.
bool IsOpen(std::string_view path) {
  const Ref<Object> widget = Scene::Root().Find(path);
  return widget && widget->IsActive();
}

// Null if no slot shows the item; the bag is then closed as if there were nothing to take.
Ref<Object> BagSlotOf(Ref<Object> item) {
  for (Object* slot : TestGame::At(kBagSlots)->Children()) {
    if (slot->Require<ResultItemButton>()->AnchorItem == item) return slot;
  }
  return nullptr;
}

}  // namespace

bool Menus::Answer() { return AnswerPicker() || AnswerPrompts() || AnswerCards() || AnswerCompare() || AnswerBag(); }

bool Menus::AnswerPicker() {
  if (!IsOpen(kPickerEnglish)) return false;
  // Submit is not there until a language has been tapped, so the picker takes two calls.
  IsOpen(kPickerSubmit) ? Hold(kPickerSubmit) : Tap(kPickerEnglish);
  return true;
}

bool Menus::AnswerPrompts() {
  for (const Prompt& prompt : kPrompts) {
    if (!IsOpen(prompt.Button)) continue;
    prompt.IsHeld ? Hold(prompt.Button) : Tap(prompt.Button);
    return true;
  }
  // Comes after the prompts, so the title is touched only when none of them is open.
  if (!IsOpen("Title") || MainManager::Instance->b_ControllEnable) return false;
  Touch(TestGame::Field(), kTapTime);
  return true;
}

/// By chance, so that many runs see every card.
bool Menus::AnswerCards() {
  if (!IsOpen(kLeftCard)) return false;
  Hold(Whim.Below(2) == 0 ? kLeftCard : kRightCard);
  return true;
}

bool Menus::AnswerCompare() {
  const AccsessUI& compare = *AccsessUI::Instance;
  if (!compare.EquipWindowEnabled) return false;
  Tap(compare.AccsessTarget == Outfit::BestFind() ? kCompareFound : kCompareWorn);
  return true;
}

bool Menus::AnswerBag() {
  if (!IsOpen(kBagClose)) return false;

  // The tutorial only lets go once something has been taken.
  const bool isTaught = ConfigHolder::Instance->EquipTutorial == 0;
  const Ref<Object> selected = MainUI::Instance->AccsessTarget;
  // After the tutorial an item that is already selected is kept, so that the next call takes it
  // instead of choosing again.
  const Ref<Object> find = isTaught && selected ? selected : Outfit::BestFind(isTaught);
  const Ref<Object> slot = find ? BagSlotOf(find) : nullptr;
  if (!slot) {
    Hold(kBagClose);
  } else if (selected == find) {
    Tap(kTakePanel);
  } else if (const Vec2 middle = Ui::ScreenRect(*slot).Centre();
             Ui::ScreenRect(*TestGame::At(kBagView)).Contains(middle)) {
    // Selects the item; a later call finds it selected and taps the panel to take it.
    Touch(middle, kTapTime);
  } else {
    // Negative for a slot to the right of the view, which drags the row to the left: with the
    // view's middle at 360 and the slot at 800, by -440.
    ScrollBag(TestGame::MiddleOf(kBagView).X - middle.X);
  }
  return true;
}

/// It stops before it lifts, so that the row does not glide on.
void Menus::ScrollBag(float pixels) {
  const Rect view = Ui::ScreenRect(*TestGame::At(kBagView));
  // The stroke is centred on the view and at most 0.8 of its width, so both ends stay inside. In a
  // view of 600 it is at most 480; a slot further off needs another call.
  const float longest = view.Size().X * 0.8f;
  const Vec2 stroke{std::clamp(pixels, -longest, longest), 0};
  const Vec2 start = view.Centre() - stroke / 2;
  Hand.Press(start);
  for (int frame = 1; frame <= kScrollFrames; ++frame) {
    Hand.MoveTo(start + stroke * static_cast<float>(frame) / kScrollFrames);
  }
  Hand.Rest(kScrollFrames);
  Hand.Lift();
  Hand.Rest(kScrollFrames);
}

void Menus::Touch(Vec2 point, float seconds) {
  Hand.Press(point);
  Hand.Rest(Frames(seconds));
  Hand.Lift();
  // The rest keeps the finger busy, which gives the window time to react before the next answer.
  Hand.Rest(Frames(kReadingTime));
}

void Menus::Tap(std::string_view path) { Touch(TestGame::MiddleOf(path), kTapTime); }

void Menus::Hold(std::string_view path) {
  // A setting of 0.5 still holds for 1.15 seconds, because some buttons ignore it; a setting of 2
  // holds for 2.15.
  Touch(TestGame::MiddleOf(path), std::max(kFixedHoldTime, ConfigHolder::Instance->FillButtonSubmitTime) + kHoldExcess);
}
