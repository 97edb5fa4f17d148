/*
 * Fills draw lists by hand and checks how quads are grouped into batches and how sprites are cut
 * to their painted part. Areas are compared rather than corners, so the way a shape is divided
 * into quads is left open.
 */
#include <gtest/gtest.h>

#include "platform/render/DrawList.h"

namespace {

float CoveredArea(const DrawList& list) {
  float doubled = 0;
  for (const DrawList::Quad& quad : list.Quads()) {
    // Half the cross product of the diagonals is a quad's area. It also holds for a quad that has
    // collapsed to a triangle.
    const Vec2 a = quad[2].Position - quad[0].Position;
    const Vec2 b = quad[3].Position - quad[1].Position;
    doubled += std::abs(a.X * b.Y - a.Y * b.X);
  }
  return doubled / 2;
}

TEST(DrawList, JoinsAnEarlierBatchOnlyWhereTheOrderCannotShow) {
  const Texture icons(8, 8), glyphs(8, 8);
  DrawList list;
  const auto add = [&](const Texture& texture, float x) {
    list.AddTexels(texture, {0, 0, 8, 8}, {}, Rect::Around({x, 0}, {1, 1}), {});
  };
  for (float row : {0.0f, 4.0f, 8.0f}) {
    add(icons, row);
    add(glyphs, row + 2);
  }
  ASSERT_EQ(list.Batches().size(), 2u);
  const auto places = [&](size_t batch) {
    std::vector<float> x;
    // The first corner is at the left edge of a quad one unit wide, so half a unit more gives its
    // centre.
    for (const DrawList::Quad& quad : list.QuadsOf(list.Batches()[batch])) x.push_back(quad[0].Position.X + 0.5f);
    return x;
  };
  EXPECT_EQ(places(0), (std::vector<float>{0, 4, 8}));
  EXPECT_EQ(places(1), (std::vector<float>{2, 6, 10}));
  EXPECT_EQ(list.Quads().size(), 6u);

  add(icons, 2);
  EXPECT_EQ(list.Batches().size(), 3u) << "an icon on top of a glyph";

  list.SetClip(Rect{{0, 0}, {1, 1}});
  add(icons, 20);
  EXPECT_EQ(list.Batches().size(), 4u) << "another clip";
}

TEST(DrawList, CutsPartsAndPolygonsToWhatTheBakeKept) {
  const Sprite rightHalf{
      .Atlas = std::make_shared<Texture>(8, 8), .Texels = {0, 0, 4, 8}, .Painted = {{0.5f, 0}, {1, 1}}};
  const Rect area{{0, 0}, {4, 4}};
  DrawList list;
  list.AddSprite(&rightHalf, {}, area, {}, {{0, 0}, {0.25f, 1}});
  EXPECT_TRUE(list.Batches().empty());

  list.AddSprite(&rightHalf, {}, area, {}, {{0.25f, 0}, {0.75f, 1}});
  // The part from 0.25 to 0.75 is painted from 0.5 on, so 2 of the area's 4 units are covered over
  // a height of 4.
  EXPECT_FLOAT_EQ(CoveredArea(list), 8);
  // The painted half spans four texels, and 0.75 is the middle of it, so the cut falls at texel 2.
  EXPECT_EQ(list.Quads()[0][2].Texel, (Vec2{2, 0}));

  list.Clear();
  list.AddPolygon(&rightHalf, {}, area, {}, std::array<Vec2, 3>{{{0, 0}, {1, 0}, {1, 1}}});
  // The triangle covers 8, and the unpainted left half takes a triangle of 2 away.
  EXPECT_FLOAT_EQ(CoveredArea(list), 6);
}

}  // namespace
