#include <sstream>

#include "bake/Bake.h"
#include "bake/Performance.h"
#include "bake/Steps.h"

// The recipe format is described in docs/sound.md.

namespace {

/// Change it along with the way that effects are made, so that cached ones are made again.
constexpr char kMethod[] = "effect 2\n";
constexpr int kQuality = 4;
constexpr float kWorkingLevel = -18;    // dB; SoX clips at full scale, so its effects need room
constexpr double kOpeningFade = 0.002;  // seconds
constexpr double kClosingShare = 0.2;   // of the length

/// In this tune a note of length 1 lasts a hundredth of a second.
constexpr char kTuneHeader[] =
    "X:1\nM:none\nL:1/16\nQ:1/4=1500\nK:C\n%%MIDI nobeataccents\n%%MIDI chordattack 0\n%%MIDI control 91 0\n";

/// The words of one line of a recipe.
class Line {
 public:
  explicit Line(const std::string& text) : Words(text) {}

  /// Empty at the end of the line.
  std::string Word() {
    std::string word;
    Words >> word;
    return word;
  }

  float Number() {
    float number = 0;
    if (!(Words >> number)) throw std::runtime_error("a number is missing");
    return number;
  }

  /// A time or a pitch.
  float Amount() {
    const float amount = Number();
    if (amount < 0) throw std::runtime_error("a time or a pitch is negative");
    return amount;
  }

  /// Everything up to the next colon, or to the end.
  std::string Clause() {
    std::string clause;
    std::getline(Words, clause, ':');
    return clause;
  }

 private:
  std::istringstream Words;
};

Wave Synthesized(Line& line, size_t frames) {
  Wave silence;
  silence.Resize(frames);
  Wave sum;
  std::istringstream sources(line.Clause());
  for (std::string source; std::getline(sources, source, ',');) {
    sum.Add(silence.Through("synth " + std::to_string(frames) + "s " + source), 0);
  }
  return sum;
}

Wave Played(Line& line, size_t) {
  const std::string instrument = "%%MIDI program " + line.Word() + "\n";
  const std::vector<float> stereo = Perform(kTuneHeader + instrument + line.Clause() + "\n").Sound.Samples;
  Wave mono;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) mono.Samples.push_back(stereo[i] + stereo[i + 1]);
  return mono;
}

float Decay(float along) { return (1 - along) * (1 - along) * (1 - along); }

/// An effect being put together, line by line.
class Effect {
 public:
  void Read(Line line) {
    const std::string keyword = line.Word();
    if (keyword.empty() || keyword.starts_with('#')) return;
    if (keyword == "synth") return AddLayer(line, Synthesized);
    if (keyword == "notes") return AddLayer(line, Played);
    if (keyword == "length") {
      Frames = Wave::FramesIn(line.Amount());
    } else if (keyword == "peak") {
      Peak = line.Number();
    } else if (keyword == "pitch") {
      Pitch = line.Amount();
    } else if (keyword == "slowest") {
      Slowest = line.Amount();
    } else if (keyword == "finish") {
      Finish = line.Clause();
    } else {
      throw std::runtime_error("unknown keyword '" + keyword + "'");
    }
  }

  Wave Finished() const {
    if (Frames == 0 || Pitch == 0 || Slowest == 0) {
      throw std::runtime_error("length, pitch and slowest must be above 0");
    }
    Wave sound = Mix;
    sound.Resize(Frames);
    sound.Normalize(kWorkingLevel);
    sound = sound.Through(Finish + " highpass 30");
    sound.Resize(Frames);
    sound.FadeIn(Wave::FramesIn(kOpeningFade));
    sound.FadeOut(static_cast<size_t>(static_cast<double>(Frames) * kClosingShare));
    sound = sound.Through("speed " + std::to_string(1 / Pitch));
    sound.Normalize(Peak);
    // The game stops a slowed clip after its normal length, so what is cut off must be silence.
    sound.Resize(static_cast<size_t>(static_cast<float>(sound.Frames()) / Slowest));
    return sound;
  }

 private:
  void AddLayer(Line& line, Wave (*source)(Line&, size_t)) {
    const size_t start = Wave::FramesIn(line.Amount());
    const size_t attack = Wave::FramesIn(line.Amount());
    const size_t frames = attack + Wave::FramesIn(line.Amount());
    const float level = line.Number();

    Wave layer = source(line, frames);
    layer.Normalize(kWorkingLevel);
    layer = layer.Through(line.Clause());
    layer.Resize(frames);
    layer.FadeIn(attack);
    layer.Shape(attack, frames, Decay);
    layer.Normalize(level);
    Mix.Add(layer, start);
  }

  Wave Mix;
  size_t Frames = 0;
  float Peak = -12;
  float Pitch = 1;
  float Slowest = 1;
  std::string Finish;
};

Wave Cook(const std::string& recipe) {
  Effect effect;
  std::istringstream lines(recipe);
  int number = 0;
  for (std::string text; std::getline(lines, text);) {
    Blaming("line " + std::to_string(++number), [&] { effect.Read(Line(text)); });
  }
  return effect.Finished();
}

}  // namespace

void BakeEffects(Bake& bake) {
  const std::vector<Path> sources = bake.Sources(".sound");
  InParallel(sources.size(), [&](size_t index) {
    const Path& source = sources[index];
    const std::string recipe = ReadFile(source);
    const Path ogg = bake.Cached(kMethod + recipe, ".ogg", [&](const Path& file) {
      Blaming(source, [&] { Cook(recipe).SaveOgg(file, kQuality); });
    });
    bake.Publish(bake.ResourcePath(source) + ".ogg", ReadFile(ogg));
  });
}
