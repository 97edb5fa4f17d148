#include "platform/widgets/Interface.h"

#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/UiBlocker.h"
#include "platform/widgets/UiButton.h"
#include "platform/widgets/UiGrid.h"
#include "platform/widgets/UiImage.h"
#include "platform/widgets/UiRect.h"
#include "platform/widgets/UiScrollView.h"
#include "platform/widgets/UiSlider.h"
#include "platform/widgets/UiText.h"
#include "platform/widgets/UiWrap.h"
#include "platform/widgets/WorldCanvas.h"

void Interface::RegisterComponents(ComponentRegistry& registry) {
  registry.Add<Canvas, CanvasGroup, EventSystem, UiBlocker, UiButton, UiGrid, UiImage, UiRect, UiScrollView, UiSlider,
               UiText, UiWrap, WorldCanvas>();
}

void Interface::BeginFrame() {
  Glyphs.BeginFrame();
  Presses.Route();
}

void Interface::Draw(DrawList& list) {
  SortCanvases();
  Surface surface{list, {{}, Screen::Size()}};
  for (const Canvas* canvas : Canvases) Layout::Draw(canvas->Self(), Layout::OnScreen(canvas->Self()), surface);
  list.SetClip({});
}

PressTarget* Interface::Pick(Vec2 point) {
  SortCanvases();
  for (auto canvas = Canvases.rbegin(); canvas != Canvases.rend(); ++canvas) {
    const Object& root = (*canvas)->Self();
    if (PressTarget* target = Layout::Pick(root, Layout::OnScreen(root), point)) return target;
  }
  return nullptr;
}

const Font& Interface::Typeface(bool bold) {
  std::optional<Font>& font = bold ? Bold : Medium;
  if (!font) font.emplace(Concat(ResourceCache::Current().Folder, "/Fonts/Mplus1-", bold ? "Bold" : "Medium", ".otf"));
  return *font;
}

void Interface::SortCanvases() {
  const auto behind = [](const Canvas* a, const Canvas* b) { return a->Order < b->Order; };
  if (!std::is_sorted(Canvases.begin(), Canvases.end(), behind)) {
    std::stable_sort(Canvases.begin(), Canvases.end(), behind);
  }
}
