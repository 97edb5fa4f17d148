/*
 * Turns an animator's content into clips and finds a clip by name. Paths and event methods are
 * checked against the animator's object while reading, so bad content fails here and not during
 * play. A clip's length grows with its frames, keys and events, which is why an explicit length is
 * compared with it only after all of them.
 */
#include "platform/animation/AnimationStates.h"

#include "platform/resources/ContentNode.h"
#include "platform/scene/Object.h"

namespace {

constexpr float kDefaultRate = 10;  // frames a second

AnimationClip::Event ReadEvent(const ContentNode& node, Object& self) {
  if (node.List().size() != 2) node.Fail("expected [time, method]");
  const std::string& call = node.Items[1].Text();
  // Splits after the last slash: `../WindowClosed` gives the path `../` and the method
  // `WindowClosed`. With no slash, `npos` + 1 wraps to 0, so the whole text is the method.
  const size_t method = call.rfind('/') + 1;
  AnimationClip::Event event{node.Items[0].Float(), call.substr(0, method), call.substr(method)};
  const Ref<Object> target = self.Find(event.Path);
  if (!target || !target->Receives(event.Method)) node.Fail(Concat("nothing receives '", call, "'"));
  return event;
}

/// Frames at the state's rate, shown by this object or, in a track, by the one at the track's path.
void ReadFrames(AnimationClip& clip, const ContentNode& node, Object& self, float frameTime) {
  clip.Tracks.push_back(AnimationTrack::ReadFrames(node, self, frameTime));
  // The last frame is also shown for a full frame time: 4 frames at 10 a second have keys from 0
  // to 0.3 and a length of 0.4. Otherwise a loop would start over just as the last frame is due.
  clip.Length = std::max(clip.Length, clip.Tracks.back().LastKeyTime() + frameTime);
}

AnimationClip ReadClip(const ContentNode& node, Object& self) {
  node.AllowKeys({"Frames", "Rate", "Path", "Tracks", "Events", "Length", "Loop"});
  AnimationClip clip{.Name = node.Key};
  const ContentNode* rate = node.Find("Rate");
  if (rate && rate->Float() <= 0) rate->Fail("a rate must be above 0");
  const float frameTime = 1 / (rate ? rate->Float() : kDefaultRate);
  if (node.Find("Frames")) ReadFrames(clip, node, self, frameTime);
  if (const ContentNode* tracks = node.Find("Tracks")) {
    for (const ContentNode& track : tracks->List()) {
      if (track.Find("Frames")) {
        track.AllowKeys({"Path", "Frames"});
        ReadFrames(clip, track, self, frameTime);
        continue;
      }
      clip.Tracks.push_back(AnimationTrack::Read(track, self));
      // Nothing is added here, since a key's value is reached at its time and not held for a while
      // after it.
      clip.Length = std::max(clip.Length, clip.Tracks.back().LastKeyTime());
    }
  }
  if (const ContentNode* events = node.Find("Events")) {
    for (const ContentNode& item : events->List()) {
      const AnimationClip::Event event = ReadEvent(item, self);
      // Playback walks the events with one index, so they must be sorted. Equal times are allowed
      // and fire in the order listed.
      if (!clip.Events.empty() && event.Time < clip.Events.back().Time) item.Fail("events must be in order of time");
      clip.Events.push_back(event);
      clip.Length = std::max(clip.Length, event.Time);
    }
  }
  if (const ContentNode* length = node.Find("Length")) {
    if (length->Float() < clip.Length) length->Fail("the length ends before the last frame, key or event");
    clip.Length = length->Float();
  }
  if (const ContentNode* loop = node.Find("Loop")) clip.Loop = loop->Bool();
  // The animator takes the length off the elapsed time once for each lap, which would never end
  // with a length of 0.
  if (clip.Loop && clip.Length <= 0) node.Fail("a loop needs a length");
  return clip;
}

}  // namespace

AnimationStates AnimationStates::Read(const ContentNode& node, Object& self) {
  std::vector<AnimationClip> clips;
  for (const ContentNode& state : node.Map()) clips.push_back(ReadClip(state, self));
  AnimationStates states;
  states.Clips = std::make_shared<const std::vector<AnimationClip>>(std::move(clips));
  return states;
}

const AnimationClip* AnimationStates::Find(std::string_view name) const {
  if (!Clips) return nullptr;
  const auto clip = std::find_if(Clips->begin(), Clips->end(), [&](const auto& each) { return each.Name == name; });
  return clip == Clips->end() ? nullptr : &*clip;
}
