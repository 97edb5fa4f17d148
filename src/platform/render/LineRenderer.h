#pragma once

#include "platform/render/Drawable.h"
#include "platform/scene/FrameHistory.h"

/// Draws a line through points of the world. Each stretch is drawn by itself, so the line may turn back on itself.
class LineRenderer : public Drawable {
 public:
  std::vector<Vec2> Points{{}, {}};

  /// In world units, blended along the line's length. With no end width the line is as wide throughout.
  float StartWidth = 0.02f;
  std::optional<float> EndWidth;

  /// With no end tint the line has one colour.
  Color Tint = kWhite;
  std::optional<Color> EndTint;

  /// Its height is stretched across the line and its width along it. With none the line is plain, with soft edges.
  Asset<Sprite> Picture;

  static void Describe(Schema<LineRenderer>& schema);

  void Draw(DrawList& list, const WorldView& view) const override;

 private:
  /// A point of the line, and the share of the whole length that lies before it.
  struct Station {
    Vec2 Point;
    float Along = 0;
  };

  void DrawStretch(DrawList& list, Station from, Station to, float pixelSize) const;

  FrameHistory<std::vector<Vec2>> DrawnPoints;
};
