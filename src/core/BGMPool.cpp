/*
 * Keeps music channels, each a pair of sources that share a volume, and switches them between
 * tracks. A start runs as a routine: it waits for the old track to fade or cuts it off, sets the
 * volume, then schedules the intro and the track. The routines only set fade flags and rates,
 * while OnFrame moves the volume that they wait on. The fade-out flag doubles as the mark of a
 * stopped channel.
 */
#include "core/BGMPool.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundClip.h"
#include "platform/scene/Schema.h"

namespace {

constexpr std::array kHomeTracks{"Home_Intro", "Home_Main"};
constexpr std::array kLaterTracks{"Area1", "Area2_Intro", "Area2_Main", "Area3_Intro", "Area3_Main",
                                  "Area4", "BossIntro",   "BossMain",   "Endroll",     "Last"};

/// Game seconds of silence between a track that is cut off and the next.
constexpr float kPauseBetweenTracks = 1;

std::vector<Ref<AudioSource>> SourcesUnder(const Object& parent) {
  std::vector<Ref<AudioSource>> sources;
  for (Object* child : parent.Children()) sources.push_back(child->Require<AudioSource>());
  return sources;
}

}  // namespace

void BGMPool::Describe(Schema<BGMPool>& schema) {
  schema.Field("BGMManagedPool", &BGMPool::BGMManagedPool).Method("LoadSources", &BGMPool::LoadSources);
}

void BGMPool::OnCreate() {
  if (!Instance.Claim(*this)) return;
  // A channel is an index into both lists, so the two parents need their children in matching
  // order and number.
  IntroBGMSourceList = SourcesUnder(*Require("BGMIntroSources"));
  BGMSourceList = SourcesUnder(*Require("BGMSources"));
  for (size_t channel = 0; channel < BGMSourceList.size(); ++channel) {
    BGMFeadInList.push_back(false);
    // Marks the channel as stopped, which it is until its first start.
    BGMFeadOutList.push_back(true);
    FeadTimeList.push_back(static_cast<float>(channel));
  }
  LastTracks.resize(BGMSourceList.size());
  for (const char* track : kHomeTracks) PreLoadClipList.push_back(Resources::Find<SoundClip>(BGMFolderPath + track));
  Call("LoadSources");
}

Routine BGMPool::LoadSources() {
  for (const char* track : kLaterTracks) {
    const std::string path = BGMFolderPath + track;
    co_await Resources::LoadInBackground<SoundClip>(path);
    PreLoadClipList.push_back(Resources::Find<SoundClip>(path));
  }
  Log::Debug("Audio_PreLoad -End-");
}

void BGMPool::OnFrame() {
  if (!BGMManagedPool) return;
  for (int channel = 0; channel < std::ssize(BGMSourceList); ++channel) {
    // Real time, so a fade keeps its pace whatever the game's clock does. A rate of 0.5 over a
    // frame of 0.02 seconds gives a step of 0.01.
    const float step = Time::RealDelta() * FeadTimeList[channel];
    const float volume = BGMSourceList[channel]->Volume();
    if (BGMFeadInList[channel]) SetVolume(channel, volume + step);
    // The check on the volume keeps a channel that is already quiet from being stopped again every
    // frame.
    if (BGMFeadOutList[channel] && volume > 0) {
      SetVolume(channel, volume - step);
      if (volume <= step) Silence(channel);
    }
  }
}

void BGMPool::BGMStart(std::string_view BGMname, int ListNumber, bool FeadIn, float FeadTime,
                       std::string_view IntroBGMname, bool MainRoop) {
  // Drops a start that is still waiting, or two routines would steer the same channel.
  StopAllRoutines();
  LastTracks.at(ListNumber) = BGMname;
  // The request holds strings of its own, since the routine can outlive the views passed in.
  Start(StartTrack({std::string(BGMname), std::string(IntroBGMname), ListNumber, FeadIn, FeadTime, MainRoop}));
}

void BGMPool::BGMEnd(int ListNumber, bool FeadOut, float FeadTime) {
  Log::Debug("BGMEnd");
  // Leaves the volume as it was, and by that RaiseVolume can tell that a track was cut off.
  if (!FeadOut) return Silence(ListNumber);
  FeadTimeList[ListNumber] = FeadTime;
  SetFade(ListNumber, false, true);
}

void BGMPool::AllBGMEnd(bool FeadOut, float FeadTime) {
  StopAllRoutines();
  for (int channel = 0; channel < std::ssize(BGMSourceList); ++channel) {
    SetFade(channel, false, true);
    if (FeadOut) {
      FeadTimeList[channel] = FeadTime;
    } else {
      Silence(channel);
      // With no volume left, the next start neither waits for a fade nor pauses.
      SetVolume(channel, 0);
    }
  }
}

Routine BGMPool::StartTrack(Request request) {
  const int channel = request.Channel;
  const Ref<AudioSource> main = BGMSourceList[channel];
  main->SetLoop(request.Loop);

  const bool hasIntro = !request.Intro.empty();
  const Asset<SoundClip> intro = hasIntro ? Resources::Find<SoundClip>(BGMFolderPath + request.Intro) : nullptr;
  if (hasIntro && !intro) Log::Fault("IntroBGMのパスが違っている");
  const Asset<SoundClip> track = Resources::Find<SoundClip>(BGMFolderPath + request.Track);
  if (!track) Log::Fault("BGMのパスが違っている:", request.Track);

  // Read before any wait, because WaitForSilence sets the same flag. A track that is fading out
  // counts as stopped, so asking for it again starts it afresh.
  const bool stopped = BGMFeadOutList[channel];
  if (!stopped && main->Clip == track) co_return;
  if (stopped || request.FadeIn) co_await WaitForSilence(channel);
  if (!stopped) BGMEnd(channel, false, 0);

  main->Clip = track;
  co_await RaiseVolume(request);
  if (track) Play(channel, intro);
}

// Only watches the volume, which OnFrame lowers at the rate the channel last had. It therefore
// ends only while BGMManagedPool is set and that rate is above zero.
Routine BGMPool::WaitForSilence(int channel) {
  while (BGMSourceList[channel]->Volume() > 0) {
    SetFade(channel, false, true);
    co_await EndOfFrame();
  }
}

Routine BGMPool::RaiseVolume(Request request) {
  const int channel = request.Channel;
  // Has to be read before the volume is set to zero below.
  const bool wasHeard = BGMSourceList[channel]->Volume() > 0;
  SetFade(channel, request.FadeIn, false);
  SetVolume(channel, 0);
  if (request.FadeIn) {
    FeadTimeList[channel] = request.FadeRate;
    // Returns at once, so that the track starts out silent and OnFrame raises it while it plays.
    co_return;
  }
  if (wasHeard) co_await WaitSeconds(kPauseBetweenTracks);
  SetVolume(channel, 1);
}

// Schedules both sources from a single reading of the clock, so the track begins just as the intro
// runs out. An intro of 96,000 frames at 48,000 a second puts the track 2 seconds later.
void BGMPool::Play(int channel, Asset<SoundClip> intro) {
  double start = Audio::Clock();
  if (intro) {
    IntroBGMSourceList[channel]->Clip = intro;
    IntroBGMSourceList[channel]->PlayAt(start);
    start += static_cast<double>(intro->FrameCount()) / intro->SampleRate();
  }
  BGMSourceList[channel]->PlayAt(start);
}

void BGMPool::SetFade(int channel, bool in, bool out) {
  BGMFeadInList[channel] = in;
  BGMFeadOutList[channel] = out;
}

void BGMPool::SetVolume(int channel, float volume) {
  IntroBGMSourceList[channel]->SetVolume(volume);
  BGMSourceList[channel]->SetVolume(volume);
}

void BGMPool::Silence(int channel) {
  for (const Ref<AudioSource>& source : {IntroBGMSourceList[channel], BGMSourceList[channel]}) {
    source->Stop();
    // Without a clip, StartTrack does not mistake the channel for one still playing, and the same
    // track can be started again.
    source->Clip = nullptr;
  }
}
