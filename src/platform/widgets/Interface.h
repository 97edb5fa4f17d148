#pragma once

#include <optional>
#include <vector>

#include "platform/Service.h"
#include "platform/scene/Object.h"
#include "platform/widgets/PressRouter.h"
#include "platform/widgets/text/Font.h"
#include "platform/widgets/text/GlyphCache.h"

class Canvas;
class ComponentRegistry;
class DrawList;

/// What the canvases share: their order, the fingers on them, and the typeface.
class Interface : public Service<Interface> {
 public:
  PressRouter Presses;
  GlyphCache Glyphs;

  static void RegisterComponents(ComponentRegistry& registry);

  void Show(Canvas& canvas) { Canvases.push_back(&canvas); }
  void Hide(Canvas& canvas) { std::erase(Canvases, &canvas); }

  /// Hands the frame's touches to the widgets.
  void BeginFrame();

  /// Adds every canvas to a list that is in screen pixels.
  void Draw(DrawList& list);

  /// What would take a press at a point in screen pixels, or null.
  PressTarget* Pick(Vec2 point);

  const Font& Typeface(bool bold);

 private:
  void SortCanvases();

  /// Back to front; of two with one order, the one shown later is in front.
  std::vector<Canvas*> Canvases;
  std::optional<Font> Medium;
  std::optional<Font> Bold;
};
