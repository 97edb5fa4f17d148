#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/scene/Component.h"

/// The last line that keeps a run going. Once a fault has been contained, it watches until the archer stands at the
/// base again: while she is not in the player's hands, something must still lead on, either a routine that holds a
/// `Hold` or a window that waits for a touch and whose own code has not faulted. When nothing has for a few seconds, it
/// leads the run on itself (`LeadOn`). A game that never faults never sees it act.
class WayOn : public Component {
 public:
  static inline Singleton<WayOn> Instance;

  /// The seconds of frames that a scene which leads on by itself may take: a routine that holds on for longer is stuck.
  static constexpr double kLongestScene = 30;

  /// Held by a routine for as long as it leads on by itself: an entrance, a fall, a scene, a count, the way home.
  class Hold {
   public:
    explicit Hold(std::string_view what, double seconds = kLongestScene);
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { std::erase(Holds, this); }

   private:
    friend class WayOn;
    std::string_view What;
    uint64_t Until;
  };

  /// A window that waits for the player while `root` is active, and `answers`, if given, says that it can. `close`
  /// puts it away as its own close does; the last line then hides its root.
  static void WaitsWhileShown(const Component& window, Object& root, std::function<void()> close = {},
                              std::function<bool()> answers = {});

  /// Where a run that has no way on left goes, once every window of the run is put away: an archer who has fallen, or
  /// a run whose end has begun, starts over at the base with what it earned paid once; a run past its final shot goes
  /// to its ending's results; otherwise the wipe leaves, and the archer is the player's again.
  static void LeadOn();

  /// Puts every window of the run away, each as its own close does, and then hides it.
  static void PutAwayWindows();

  /// Puts every window of the run away, lets the wipe leave, and gives the archer back to the player.
  static void GiveBackTheField();

  /// The archer answers to a touch, with time running and nothing over her, no window among them.
  static bool IsInPlay();

  /// What it sees leading on: the holds, and the windows up (those it no longer trusts in brackets).
  std::string WhatLeadsOn() const;

 private:
  struct Window {
    Ref<Object> Owner;
    Ref<Object> Root;
    std::function<void()> Close;
    std::function<bool()> Answers;
  };

  void OnCreate() override;
  void OnFrame() override;

  static void GiveBack();
  static bool IsUp(const Window& window) { return window.Owner && window.Root && window.Root->IsActive(); }

  bool SomethingLeadsOn() const;
  bool IsTrusted(const Object& owner, const Object& root) const;

  static inline std::vector<const Hold*> Holds;
  static inline std::vector<Window> Windows;

  /// Since the fault that woke it, the objects whose code has faulted.
  std::vector<Ref<Object>> Broken;
  int FaultsSeen = 0;
  bool Watching = false;

  /// Frames: since the archer was last the player's again, and since nothing led on.
  std::optional<uint64_t> InPlaySince;
  std::optional<uint64_t> LostSince;
};
