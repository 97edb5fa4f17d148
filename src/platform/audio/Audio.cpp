/*
 * Passes volume settings and clock reads on to the current mixer, turning parameter names into its
 * groups. A name it does not know throws `std::invalid_argument`, and no volume is changed.
 */
#include "platform/audio/Audio.h"

#include "platform/Concat.h"
#include "platform/audio/Mixer.h"

namespace {

AudioGroup GroupOf(std::string_view parameter) {
  if (parameter == "bgm_volume") return AudioGroup::Music;
  if (parameter == "se_volume") return AudioGroup::Effects;
  throw std::invalid_argument(Concat("the mixer has no parameter '", parameter, "'"));
}

}  // namespace

double Audio::Clock() { return Mixer::Current().Clock(); }

void Audio::SetParameter(std::string_view name, float decibels) {
  Mixer::Current().SetGroupVolume(GroupOf(name), decibels);
}

float Audio::Parameter(std::string_view name) { return Mixer::Current().GroupVolume(GroupOf(name)); }
