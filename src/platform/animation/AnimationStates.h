#pragma once

#include "platform/animation/AnimationTrack.h"

/// What one state of an animator does.
struct AnimationClip {
  struct Event {
    float Time = 0;
    std::string Path;
    std::string Method;
  };

  std::string Name;
  float Length = 0;
  bool Loop = false;
  std::vector<AnimationTrack> Tracks;

  /// In order of time.
  std::vector<Event> Events;
};

/// The clips of an animator. They never change once read, so all its copies share them.
class AnimationStates {
 public:
  static AnimationStates Read(const ContentNode& node, Object& self);

  const AnimationClip* Find(std::string_view name) const;

 private:
  std::shared_ptr<const std::vector<AnimationClip>> Clips;
};
