#pragma once

#include <vector>

#include "platform/resources/Asset.h"

template <class T>
class Schema;

/// Pictures that follow each other after a number of frames.
struct Flipbook {
  std::vector<Asset<Sprite>> SpriteList;
  int AnimFrameCount = 5;
  float SpriteAnimCount = 0;

  /// The next picture.
  int SpriteAnimNum = 0;

  enum class Step { Held, Turned, Ended };

  static void Describe(Schema<Flipbook>& schema);

  /// Counts a frame, and writes the next picture when it is due. The frame after the last picture starts over.
  Step Advance(Asset<Sprite>& shown);
};
