#include "bake/Performance.h"

namespace {

/// A concert hall, of which each voice takes its share with controller 91, and a gain that leaves room for a tutti.
constexpr const char* kSynthSettings[] = {
    "synth.reverb.room-size=0.78", "synth.reverb.damp=0.35", "synth.reverb.width=1", "synth.reverb.level=0.8",
    "synth.chorus.active=0",       "synth.gain=0.2",         "synth.polyphony=512",  "synth.dynamic-sample-loading=1"};

void ConvertToMidi(const Path& score, const Path& midi) {
  const std::string printed = RunTool({"abc2midi", score, "-o", midi});
  if (printed.find("Warning") != std::string::npos || printed.find("Error") != std::string::npos) {
    throw std::runtime_error(printed);
  }
}

void Synthesize(const Path& midi, const Path& raw) {
  // An empty command file keeps the user's own FluidSynth settings out of the result.
  std::vector<std::string> command{"fluidsynth", "-niq", "-f", "/dev/null", "-T", "raw", "-O", "float", "-F", raw};
  command.insert(command.end(), {"-r", std::to_string(Wave::kRate)});
  for (const char* setting : kSynthSettings) command.insert(command.end(), {"-o", setting});
  command.insert(command.end(), {SOUND_FONT, midi});
  RunTool(command);
}

}  // namespace

Performance Perform(std::string_view score) {
  const ScratchFolder scratch;
  const Path abc = scratch / "score.abc";
  const Path midi = scratch / "score.mid";
  const Path raw = scratch / "score.f32";
  WriteFile(abc, score);
  ConvertToMidi(abc, midi);
  Synthesize(midi, raw);
  return {Wave::Load(raw, 2), ReadMidiTiming(ReadFile(midi))};
}
