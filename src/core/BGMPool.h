#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class AudioSource;
class SoundClip;

/// Plays the music. Each channel has one source for an intro and one for the track, which follows it to the sample.
class BGMPool : public Component {
 public:
  static inline Singleton<BGMPool> Instance;

  bool BGMManagedPool = true;
  std::vector<Ref<AudioSource>> IntroBGMSourceList;
  std::vector<Ref<AudioSource>> BGMSourceList;

  static void Describe(Schema<BGMPool>& schema);

  /// Switches a channel to a track, or leaves it alone if it plays that track. `FeadTime` is volume per real second.
  void BGMStart(std::string_view BGMname, int ListNumber = 0, bool FeadIn = false, float FeadTime = 1,
                std::string_view IntroBGMname = {}, bool MainRoop = true);
  void BGMEnd(int ListNumber, bool FeadOut, float FeadTime);

  /// Also cancels a start that is still waiting.
  void AllBGMEnd(bool FeadOut, float FeadTime);

  /// The track that a channel was last asked for, also before it has begun and after it has faded away.
  const std::string& LastTrack(int ListNumber) const { return LastTracks.at(ListNumber); }

 private:
  struct Request {
    std::string Track;
    std::string Intro;
    int Channel = 0;
    bool FadeIn = false;
    float FadeRate = 0;
    bool Loop = false;
  };

  void OnCreate() override;
  void OnFrame() override;

  Routine LoadSources();
  Routine StartTrack(Request request);
  Routine WaitForSilence(int channel);
  Routine RaiseVolume(Request request);
  void Play(int channel, Asset<SoundClip> intro);

  void SetFade(int channel, bool in, bool out);
  void SetVolume(int channel, float volume);
  void Silence(int channel);

  std::vector<bool> BGMFeadInList;

  /// Also set while the channel is stopped.
  std::vector<bool> BGMFeadOutList;
  std::vector<float> FeadTimeList;
  std::vector<std::string> LastTracks;
  std::vector<Asset<SoundClip>> PreLoadClipList;
  std::string BGMFolderPath = "Sounds/BGM/";
};
