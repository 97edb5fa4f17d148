#pragma once

#include "bake/System.h"

/// Sound being worked on: interleaved samples, with full scale at 1.
struct Wave {
  static constexpr int kRate = 44100;

  int Channels = 1;
  std::vector<float> Samples;

  static size_t FramesIn(double seconds);

  /// Reads a file of bare 32-bit samples.
  static Wave Load(const Path& file, int channels);

  size_t Frames() const { return Samples.size() / Channels; }

  /// Cuts it, or adds silence.
  void Resize(size_t frames) { Samples.resize(frames * Channels); }

  /// Mixes another wave in from a frame on, growing to hold it.
  void Add(const Wave& other, size_t start);

  /// Takes the frames from `start` on out of this wave.
  Wave SplitOff(size_t start);

  void Amplify(float decibels);

  float Peak() const;

  /// Brings the peak to a level. Throws when there is only silence.
  void Normalize(float decibels);

  /// Multiplies the frames from `first` up to `end` by `gain`, which is given how far along they are, from 0 to 1.
  void Shape(size_t first, size_t end, float (*gain)(float));

  void FadeIn(size_t frames);
  void FadeOut(size_t frames);

  /// The result of a chain of SoX effects, written as on its command line.
  Wave Through(const std::string& effects) const;

  /// Mean power as the ear weighs it, in LUFS.
  float Loudness() const;

  /// The loudness of each stretch of `stretch` seconds, one starting every `step` seconds.
  std::vector<float> Loudnesses(double stretch, double step) const;

  /// `quality` runs from -1 to 10. Throws when a sample is beyond full scale.
  void SaveOgg(const Path& file, int quality) const;
};
