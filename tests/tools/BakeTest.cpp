/*
 * Bakes small SVG and YAML sources in a scratch folder and checks what comes out: the pixels an
 * engine draws from them, the files left on disk and the messages of failures. Most tests write
 * sources, then call Run for the bake alone, Open to start an engine on the result, or Show to get
 * a screenshot as well. The atlas layout is tested by itself at the end, without any files.
 */
#include <gmock/gmock.h>

#include "bake/AtlasLayout.h"
#include "bake/Bake.h"
#include "bake/Steps.h"
#include "platform/Engine.h"
#include "platform/host/OffscreenDisplay.h"
#include "platform/scene/Scene.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The flag's upper right quarter is green and the rest empty; the pole borrows it from its neighbour.
constexpr char kSheet[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="80" fill="#00ff00">
  <svg id="Flag" x="0" y="0" width="80" height="80" viewBox="0 0 2 2" data-pivot="0 1">
    <rect id="cloth" x="1" width="1" height="1"/>
  </svg>
  <svg id="Parts/Pole" x="100" y="0" width="20" height="20" viewBox="1 0 1 1"><use href="#cloth"/></svg>
</svg>)";

// Content, output and cache share one scratch folder for the length of a test. Run makes a new
// Bake over them each time, so a second Run meets the files and the cache of the first, as a
// repeated bake would.
class BakeTest : public testing::Test {
 protected:
  void Write(const std::string& name, std::string_view text) { WriteFile(Folder / "content" / name, text); }

  void Run() {
    Bake bake(Folder / "content", Folder / "out", Folder / "cache");
    CopyDocuments(bake);
    BakePictures(bake);
    // Comes last, because only after the steps is it known which outputs still have a source.
    bake.RemoveStaleOutputs();
  }

  /// Bakes a scene that is seen with one pixel for each SVG pixel and the origin at (100, 100).
  void Open(const std::string& objects) {
    Write("Layers.yaml", "{Layers: [Default, Ground], SortingLayers: [Default], Tags: []}");
    // An orthographic size of 0.5 makes the view one unit high. One unit is thus 200 pixels here,
    // and a position of -0.25 lies 50 pixels below the middle.
    Write("Scene.yaml", "children: {Eye: {Camera: {OrthographicSize: 0.5}}, " + objects + "}");
    Run();
    Game.emplace(EngineSetup{.ContentFolder = Folder / "out", .ScenePath = "Scene", .ScreenSize = kSize});
    // Builds the scene without letting any time pass.
    Game->Frame(0);
  }

  Screenshot Show(const std::string& objects) {
    Open(objects);
    return OffscreenDisplay(kSize).Capture(*Game);
  }

  static constexpr Vec2 kSize{200, 200};

  ScratchFolder Folder;
  std::optional<Engine> Game;
};

// The flag's pivot is its lower left corner, so it covers x 100 to 180 and y 20 to 100, and its
// green quarter x 140 to 180 and y 20 to 60. The points lie just inside and just outside that
// quarter, so a sprite misplaced by its trimmed margin would miss them. The mirrored flag has its
// quarter at x 20 to 60. The pole is green all over, and its tint of 80 hex halves 255 to 128.
TEST_F(BakeTest, ATrimmedSpriteIsDrawnWhereItWasPainted) {
  Write("Art/Sheet.svg", kSheet);
  const Screenshot shot = Show(R"(
    Flag: {SpriteRenderer: {Picture: Art/Flag}},
    Mirrored: {SpriteRenderer: {Picture: Art/Flag, FlipX: true, Material: White}},
    Pole: {position: [0, -0.25], SpriteRenderer: {Picture: Art/Parts/Pole, Tint: 808080}})");
  constexpr Pixel kGreen{0, 255, 0, 255};
  constexpr Pixel kEmpty{0, 0, 0, 255};
  EXPECT_EQ(shot.At(141, 58), kGreen);
  EXPECT_EQ(shot.At(179, 20), kGreen) << "its very corner, which must not fade into its neighbours in the atlas";
  EXPECT_EQ(shot.At(138, 40), kEmpty);
  EXPECT_EQ(shot.At(160, 61), kEmpty);
  EXPECT_EQ(shot.At(40, 40), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(shot.At(100, 150), (Pixel{0, 128, 0, 255}));
}

// The offset is a tenth of the 100 pixel picture, which moves the red from x 50 to 70 over to 40
// to 60. So 45 is red and 65 is not, and 145 shows the next repeat. Row 5 is red and row 195 is
// not, as the picture repeats across but not downwards. The blank layer lies on top and would hide
// all this if it were not clear.
TEST_F(BakeTest, ALayerRepeatsAcrossAndScrollsAndABlankOneIsClear) {
  Write("Sky.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" data-wrap="x">
    <rect width="20" height="50" fill="#ff0000"/></svg>)");
  Write("Blank.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" data-wrap="x"/>)");
  const Screenshot shot = Show(R"(Sky: {ScrollingLayer: {Picture: Sky, Offset: [0.1, 0]}},
                                  Blank: {ScrollingLayer: {Picture: Blank, Order: 1}})");
  EXPECT_EQ(shot.At(45, 90).R, 255);
  EXPECT_EQ(shot.At(145, 5).R, 255);
  EXPECT_EQ(shot.At(65, 90).R, 0);
  EXPECT_EQ(shot.At(45, 195).R, 0);
}

TEST_F(BakeTest, APictureIsLoadedBeforeItIsSeenAndADamagedOneIsNamed) {
  Write("Art/Sheet.svg", kSheet);
  Open("Flag: {active: false, SpriteRenderer: {Picture: Art/Flag}}");
  std::optional<OffscreenDisplay> display(std::in_place, kSize);
  display->Draw(*Game);
  display->LoadAhead();

  const Path atlas = Folder / "out/Textures/Atlas0.lz4";
  // Half a file can no longer be read, so the flag can only appear below if its atlas was loaded
  // while it was still hidden.
  resize_file(atlas, file_size(atlas) / 2);
  Scene::Root().Require("Flag")->SetActive(true);
  EXPECT_EQ(display->Capture(*Game).At(160, 40).G, 255);

  // A new display holds no textures and has to read the damaged file.
  display.emplace(kSize);
  EXPECT_THAT([&] { display->Draw(*Game); }, ThrowsMessage<ContentError>(HasSubstr("Atlas0.lz4")));
}

TEST_F(BakeTest, APictureSetApartHasATextureOfItsOwnAndIsLoadedOnlyWhenSeen) {
  std::string sheet = kSheet;
  // Goes into the outer svg tag, whose fill is the first in the text.
  Write("Art/Sheet.svg", sheet.insert(sheet.find(" fill="), R"( data-apart="true")"));
  Open("Flag: {active: false, SpriteRenderer: {Picture: Art/Flag}}");
  std::optional<OffscreenDisplay> display(std::in_place, kSize);
  display->Draw(*Game);
  // Several calls give the picture every chance to be loaded early, which must not happen.
  for (int frame = 0; frame < 3; ++frame) display->LoadAhead();

  const Path texture = Folder / "out/Textures/Art/Flag.lz4";
  ASSERT_TRUE(exists(texture));
  resize_file(texture, file_size(texture) / 2);
  Scene::Root().Require("Flag")->SetActive(true);
  // The error proves that the file was first read now: an earlier load would have had it whole,
  // and the draw would succeed.
  EXPECT_THAT([&] { display->Draw(*Game); }, ThrowsMessage<ContentError>(HasSubstr("Flag.lz4")));
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
  Write("Art/Sheet.svg", kSheet);
  Write("Old/Note.yaml", "a: 1");
  Run();
  const Path atlas = Folder / "out/Textures/Atlas0.lz4";
  const auto firstWritten = last_write_time(atlas);
  const std::string first = ReadFile(atlas);

  remove(Folder / "content/Old/Note.yaml");
  Run();
  // An unchanged write time shows that the atlas was not even written again with the same bytes.
  EXPECT_EQ(last_write_time(atlas), firstWritten);
  EXPECT_FALSE(exists(Folder / "out/Old"));

  std::string recoloured = kSheet;
  // Swaps the six digits of green for blue, which changes the pixels but not the layout.
  Write("Art/Sheet.svg", recoloured.replace(recoloured.find("00ff00"), 6, "0000ff"));
  Run();
  EXPECT_NE(ReadFile(atlas), first);
}

TEST_F(BakeTest, KeepsFinishedWorkAndNoHalfOfAFailure) {
  Write("Note.yaml", "");
  const Bake bake(Folder / "content", Folder / "out", Folder / "cache");
  int runs = 0;
  const auto make = [&](const Path& file) {
    WriteFile(file, std::to_string(++runs));
    // Fails after the file is written, so that the first try leaves a finished-looking output
    // behind. The failed try must not be kept, so the second call makes "2"; the third must find
    // that and not make "3".
    if (runs == 1) RunTool({"false"});
  };
  EXPECT_THROW(bake.Cached("inputs", ".txt", make), std::runtime_error);
  bake.Cached("inputs", ".txt", make);
  EXPECT_EQ(ReadFile(bake.Cached("inputs", ".txt", make)), "2");
}

TEST_F(BakeTest, NamesTheFileAndLineOfAFault) {
  const std::pair<const char*, const char*> cases[]{
      {"<svg>\n<g></svg>", "Bad.svg:2: mismatched tag"},
      {"<svg>\n\n<svg id='A' width='4'/></svg>", "Bad.svg:3: a sprite needs"},
      {"<svg width='4' height='4' data-pivot='middle'/>", "Bad.svg:1: data-pivot"},
      {"<svg width='4' height='4' data-apart='yes'/>", "Bad.svg:1: data-apart"},
      {"<svg><svg id='A' width='4' height='4'/>\n<svg id='A' width='4' height='4'/></svg>", "Bad.svg:2: the sprite A"}};
  for (const auto& [text, message] : cases) {
    Write("Bad.svg", text);
    EXPECT_THAT([this] { Run(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

TEST_F(BakeTest, LeavesAFolderOfOtherFilesAlone) {
  Write("Note.yaml", "");
  // The bake did not make this file, so it must refuse the folder before it clears anything away.
  WriteFile(Folder / "out/Precious.txt", "");
  EXPECT_THROW(Run(), std::runtime_error);
  EXPECT_TRUE(exists(Folder / "out/Precious.txt"));
}

TEST(AtlasLayout, PlacesEveryPictureOnceWithRoomAroundIt) {
  std::vector<std::vector<AtlasPage::Cell>> groups(3);
  size_t count = 0;
  // The comparison serves as an index: the eight multiples of 8 go to group 1 and the other 52 to
  // group 0. Sizes run from 101 by 503 to 514 by 208, so tall and wide pictures have to share
  // pages.
  for (int i = 0; i < 60; ++i) groups[i % 8 == 0].push_back({count++, {0, 0, 101 + i * 7, 503 - i * 5}});
  groups[2].push_back({count++, {0, 0, 2500, 10}});

  const auto point = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
  std::set<size_t> placed;
  for (const AtlasPage& page : LayOutAtlases(groups)) {
    std::vector<Rect> taken;
    for (const auto& [picture, place] : page.Cells) {
      EXPECT_TRUE(placed.insert(picture).second);
      const Vec2 size = point(place.Width, place.Height);
      // Adds 3.5 pixels on each side. Pictures whose padded places do not overlap are at least 7
      // pixels apart, and none may come nearer than 3.5 to the edge of its page.
      const Rect padded = Rect::Around(point(place.X, place.Y) + size / 2, size + Vec2{7, 7});
      EXPECT_EQ(padded.Intersection({{}, point(page.Width, page.Height)}), padded);
      for (const Rect& other : taken) EXPECT_FALSE(padded.Overlaps(other));
      taken.push_back(padded);
    }
  }
  // With no picture placed twice, equal counts mean that none was left out.
  EXPECT_EQ(placed.size(), count);
}

}  // namespace
