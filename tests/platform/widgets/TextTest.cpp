/*
 * Checks text from markup to drawn quads: how tags and UTF-8 become coloured characters, how a
 * layout breaks and shrinks lines, how large the glyph atlas may grow, and which texts add quads
 * to a frame. The two helpers reduce parsed or arranged text to plain strings, so that
 * expectations can be read as text. Tests that need a typeface build a Sandbox before they ask
 * Interface::Current() for it.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderFrame.h"
#include "platform/widgets/Interface.h"
#include "platform/widgets/text/TextLayout.h"
#include "support/Sandbox.h"

namespace {

// Drops the colours and keeps the codes, so a tag that was understood leaves no trace while one
// that was not shows up as text.
std::u32string Visible(std::string_view text) {
  std::vector<RichChar> chars;
  ParseRichText(text, chars);
  std::u32string codes;
  for (const RichChar& c : chars) codes += c.Code;
  return codes;
}

/// The inked characters, with a bar between lines.
std::u32string Lines(const TextLayout& layout) {
  std::u32string codes;
  // The layout must hold at least one glyph, since front() of an empty list is undefined.
  float baseline = layout.Glyphs().front().Pen.Y;
  for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
    // The exchange stores this glyph's baseline and gives back the previous one, so a bar goes in
    // just where the two differ.
    if (std::exchange(baseline, glyph.Pen.Y) != glyph.Pen.Y) codes += U'|';
    codes += glyph.Char.Code;
  }
  return codes;
}

TEST(RichText, TagsNestInAnyLetterCase) {
  std::vector<RichChar> chars;
  ParseRichText("a<Color=#FF0000>b<color=#ff00ff00>c</COLOR>d</color></color>e", chars);
  std::vector<std::optional<Color>> tags;
  for (const RichChar& c : chars) tags.push_back(c.Tag);
  // Closing a tag brings back the one around it: d is red again, and e has no tag. Eight digits
  // end with the alpha, hence the magenta with alpha 0.
  EXPECT_EQ(tags, (decltype(tags){std::nullopt, kRed, kMagenta.WithAlpha(0), kRed, std::nullopt}));
}

TEST(RichText, ATextTypedByteByByteShowsNoPieceOfATagOrACharacter) {
  const std::string text = "矢<color=#ffff55>+5</color>本";
  // Cuts fall inside characters too: 矢 is three bytes in UTF-8, so the prefixes of one and two
  // bytes hold only a part of it.
  for (size_t typed = 0; typed <= text.size(); ++typed) {
    EXPECT_TRUE(Visible(text).starts_with(Visible(text.substr(0, typed)))) << typed;
  }
  EXPECT_EQ(Visible(text), U"矢+5本");
  EXPECT_EQ(Visible("1 < 2 <color=#12>"), U"1 < 2 <color=#12>");
}

TEST(TextLayout, BreaksLinesWhereEachLanguageAllows) {
  const Sandbox sandbox;
  const TextFormat format{.Face = &Interface::Current().Typeface(false), .Box = {85, 200}, .Size = 20, .Wrap = true};
  // At size 20, four kana take 80 of the 85 units. A full stop may not begin a line, so え moves
  // down with it; an opening bracket may not end one; small ャ and the long mark stay with what
  // they follow, which leaves the break before チ. Spaces and line ends have no glyph and so are
  // missing from the expected strings.
  const std::pair<std::string, std::u32string> cases[] = {
      {"hold to confirm", U"holdto|confirm"},
      {"MMMMMM", U"MMMM|MM"},
      {"あいうえおか", U"あいうえ|おか"},
      {"あいうえ。お", U"あいう|え。お"},
      {"あいう「え」", U"あいう|「え」"},
      {"あいチャージ", U"あい|チャージ"},
      {"a\nb\n", U"a|b"},
  };
  TextLayout layout;
  for (const auto& [text, lines] : cases) {
    layout.Arrange(text, format);
    EXPECT_EQ(Lines(layout), lines) << text;
    EXPECT_TRUE(layout.Fits(format.Box)) << text;
  }
}

TEST(TextLayout, ShrinksToFitButNotBelowItsLeastSize) {
  const Sandbox sandbox;
  const TextFormat format{.Face = &Interface::Current().Typeface(true), .Box = {100, 50}, .Size = 40, .MinSize = 20};
  TextLayout layout;
  layout.Arrange("あいうえ", format);
  // Four kana abreast in 100 units leave at most 25 each. Eight would need 12.5, which is below
  // MinSize, so the next text stays at 20 and overflows.
  EXPECT_NEAR(layout.Size(), 24.5f, 0.5f);
  layout.Arrange("あいうえおかきく", format);
  EXPECT_EQ(layout.Size(), 20);
  EXPECT_FALSE(layout.Fits(format.Box));
}

TEST(GlyphCache, StaysBoundedWhileAWindowIsResized) {
  const Sandbox sandbox;
  GlyphCache cache;
  for (int size = 20; size < 160; ++size) {
    // Each of the 140 sizes gets a frame of its own with twelve glyphs, 1680 different ones in
    // all.
    cache.BeginFrame();
    for (char32_t code = U'あ'; code < U'あ' + 12; ++code) {
      cache.Get({&Interface::Current().Typeface(false), code, size});
    }
  }
  EXPECT_LE(cache.Atlas().Height(), 2048);
}

TEST(UiText, AsksForNoGlyphsOutOfSight) {
  Sandbox box(R"(
Eye: {Camera: {OrthographicSize: 1}}
Sign: {position: [0, 0.5], children: {Board: {WorldCanvas: {}, children: {Words: {UiText: {Text: Here, Size: 40}}}}}}
FarSign: {position: [0, 5], children: {Board: {WorldCanvas: {}, children: {Words: {UiText: {Text: Away, Size: 40}}}}}}
Screen:
  Canvas: {}
  children:
    Title: {UiRect: {Size: [300, 60]}, UiText: {Text: Seen, Size: 40}}
    Below: {UiRect: {Anchor: [0.5, 0], Position: [0, -300], Size: [300, 60]}, UiText: {Text: Below, Size: 40}}
    View:
      UiRect: {Position: [0, 300], Size: [300, 100]}
      UiScrollView: {Content: Row}
      children:
        Row:
          UiRect: {Anchor: [0, 1], Size: [900, 100]}
          children:
            Near: {UiRect: {Anchor: [0, 0.5], Position: [100, 0], Size: 100}, UiText: {Text: Near, Size: 40}}
            Far: {UiRect: {Anchor: [0, 0.5], Position: [700, 0], Size: 100}, UiText: {Text: Far, Size: 40}}
)");
  const auto glyphsDrawn = [&] {
    box.Run();
    RenderFrame frame;
    box.Platform.Compose(frame);
    size_t quads = 0;
    for (const DrawList* list : {&frame.World, &frame.Overlay}) {
      for (const DrawList::Batch& batch : list->Batches()) {
        // Images have another source, so just the quads cut from the glyph atlas are counted, in
        // the world and on the overlay.
        if (batch.Source == &Interface::Current().Glyphs.Atlas()) quads += batch.Count;
      }
    }
    return quads;
  };
  const size_t all = glyphsDrawn();
  for (const char* hidden : {"FarSign", "Screen/Below", "Screen/View/Row/Far"}) {
    Scene::Root().Require(hidden)->SetActive(false);
  }
  // An equal count means that the three hidden texts had added no quads while they were active.
  EXPECT_EQ(glyphsDrawn(), all);

  // Without this check the equality above would also hold if scroll views drew no text at all.
  Scene::Root().Require("Screen/View/Row/Near")->SetActive(false);
  EXPECT_LT(glyphsDrawn(), all) << "the text in the scroll view's window is drawn";
  Scene::Root().Require("Sign")->SetActive(false);
  Scene::Root().Require("Screen/Title")->SetActive(false);
  EXPECT_EQ(glyphsDrawn(), 0);
}

}  // namespace
