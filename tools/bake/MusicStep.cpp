#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

#include "bake/Bake.h"
#include "bake/Performance.h"
#include "bake/Steps.h"

// How scores are named, and how they loop, is described in docs/sound.md.

namespace {

/// Change it along with the way that music is made, so that cached pieces are made again.
constexpr char kMethod[] = "music 2\n";
constexpr int kQuality = 4;
constexpr float kLoudness = -21;  // LUFS; leaves the effects room above the music
constexpr int kRingingBars = 2;   // how long a score may sound after its last bar
constexpr char kPlaysOnce[] = "%%bake once";
constexpr std::string_view kLouder = "%%bake louder ";
constexpr std::string_view kIntroSuffix = "Intro";
constexpr char kLoopSuffix[] = "Main";

/// A performance cut at its last bar line.
struct Take {
  Wave Bars;
  Wave Tail;  ///< What rings on, faded to nothing within `kRingingBars`.
};

Take Record(const Path& score) {
  Take take;
  Blaming(score, [&] {
    const Performance performance = Perform(ReadFile(score));
    take.Bars = performance.Sound.Through("highpass 32");
    take.Tail = take.Bars.SplitOff(Wave::FramesIn(performance.Timing.Seconds));
    take.Tail.Resize(Wave::FramesIn(kRingingBars * performance.Timing.BarSeconds));
    take.Tail.FadeOut(take.Tail.Frames() / 2);
  });
  return take;
}

/// The take with its tail at a frame: at 0 it rings into its own start, as a loop must.
Wave WithTailAt(const Take& take, size_t frame) {
  Wave sound = take.Bars;
  sound.Add(take.Tail, frame);
  return sound;
}

/// The decibels that a score asks to stand above the others, 0 if it asks nothing.
float LouderBy(const Path& score) {
  const std::string text = ReadFile(score);
  const size_t line = text.find(kLouder);
  if (line == std::string::npos) return 0;
  float decibels = 0;
  const char* number = text.data() + line + kLouder.size();
  if (std::from_chars(number, text.data() + text.size(), decibels).ec != std::errc()) {
    throw std::runtime_error(score.string() + ": a number of decibels must follow \"%%bake louder\"");
  }
  return decibels;
}

float GainToMatch(const Take& take, const Path& score) { return kLoudness + LouderBy(score) - take.Bars.Loudness(); }

Wave Alone(const Path& score) {
  const Take take = Record(score);
  const bool loops = ReadFile(score).find(kPlaysOnce) == std::string::npos;
  Wave sound = WithTailAt(take, loops ? 0 : take.Bars.Frames());
  sound.Amplify(GainToMatch(take, score));
  return sound;
}

struct Suite {
  Wave Intro;
  Wave Loop;
};

/// The loop's opening bars are heard under the intro's tail the first time, and under the loop's own ever after. So
/// each clip ends with its own copy of them, and both lead into the same sample, where neither tail is left.
Suite Joined(const Path& introScore, const Path& loopScore) {
  const Take intro = Record(introScore);
  const Take loop = Record(loopScore);
  Wave opening = loop.Bars;
  const Wave rest = opening.SplitOff(loop.Tail.Frames());
  const float gain = GainToMatch(loop, loopScore);

  const auto intoOpening = [&](Wave bars, const Wave& tail) {
    const size_t end = bars.Frames();
    bars.Add(tail, end);
    bars.Add(opening, end);
    bars.Resize(end + opening.Frames());
    bars.Amplify(gain);
    return bars;
  };
  return {intoOpening(intro.Bars, intro.Tail), intoOpening(rest, loop.Tail)};
}

/// The score that an intro leads into; nothing for any other score.
std::optional<Path> LoopAfter(const Path& score) {
  const std::string name = score.stem();
  if (!name.ends_with(kIntroSuffix)) return std::nullopt;
  return score.parent_path() / (name.substr(0, name.size() - kIntroSuffix.size()) + kLoopSuffix + ".abc");
}

void PublishClip(Bake& bake, const Path& score, const std::string& inputs, const std::function<Wave()>& make) {
  const Path ogg = bake.Cached(kMethod + inputs, ".ogg", [&](const Path& file) {
    const Wave sound = make();
    Blaming(score, [&] { sound.SaveOgg(file, kQuality); });
  });
  bake.Publish(bake.ResourcePath(score) + ".ogg", ReadFile(ogg));
}

void BakeSuite(Bake& bake, const Path& intro, const Path& loop) {
  std::optional<Suite> suite;
  const auto joined = [&]() -> const Suite& { return suite ? *suite : suite.emplace(Joined(intro, loop)); };
  const std::string scores = ReadFile(intro) + ReadFile(loop);
  PublishClip(bake, intro, "intro\n" + scores, [&] { return joined().Intro; });
  PublishClip(bake, loop, "loop\n" + scores, [&] { return joined().Loop; });
}

}  // namespace

void BakeMusic(Bake& bake) {
  std::vector<Path> scores = bake.Sources(".abc");
  for (const Path& score : bake.Sources(".abc")) {
    if (const auto loop = LoopAfter(score)) std::erase(scores, *loop);
  }
  InParallel(scores.size(), [&](size_t index) {
    const Path& score = scores[index];
    if (const auto loop = LoopAfter(score)) return BakeSuite(bake, score, *loop);
    PublishClip(bake, score, ReadFile(score), [&] { return Alone(score); });
  });
}
