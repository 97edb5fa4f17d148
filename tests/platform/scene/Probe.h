/*
 * Records each step that the engine gives a component as "name.step", in one list that all probes
 * share, so a test can compare the order across objects. Taking the list empties it, and the
 * schema opens the fields to content files and the methods to calls by name.
 */
#pragma once

#include <functional>

#include "platform/scene/Schema.h"

/// Writes down every step that it gets, and does whatever a test hangs on one.
class Probe : public Component {
 public:
  enum class Mood { Calm, Cross };

  static inline std::vector<std::string> Steps;

  int Number = 0;
  Mood Temper = Mood::Calm;
  Color Tint;
  Ref<Object> Friend;
  std::vector<Ref<Probe>> Others;
  std::function<void()> InFrame;

  static void Describe(Schema<Probe>& schema) {
    schema.Field("Number", &Probe::Number)
        .Field("Temper", &Probe::Temper)
        .Field("Tint", &Probe::Tint)
        .Field("Friend", &Probe::Friend)
        .Field("Others", &Probe::Others)
        .Method("Add", [](Probe& probe, int amount) { probe.Number += amount; })
        .Method("Count", &Probe::Count)
        .Check([](const Probe& probe) {
          if (probe.Number < 0) throw ContentError("Number is negative");
        });
  }

  /// The steps since the last call.
  static std::vector<std::string> Take() { return std::exchange(Steps, {}); }

  void Note(std::string_view step) const { Steps.push_back(Concat(Self().Name, ".", step)); }

  // Number goes up only after a wait ends, so starting this adds nothing by itself; it runs until
  // it is stopped.
  Routine Count() {
    for (;; ++Number) co_await NextFrame();
  }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override {
    Note("frame");
    // Calling an empty std::function throws, hence the test first.
    if (InFrame) InFrame();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};
