/*
 * Draws small scenes into bitmaps and checks them by single pixels or by the greatest difference
 * between two bitmaps. Many tests draw step by step into a window, where the renderer may repaint
 * only what changed, and hold the result against a capture of the whole stage. Others check the
 * print that tells whether anything visible changed, the cache of rasters and its limit, and the
 * measuring of text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "engine/draw/Fingerprint.h"
#include "engine/draw/Renderer.h"
#include "support/Desktop.h"
#include "support/Workshop.h"

namespace tovila {
namespace {

// The colour that shows where nothing is drawn. The blended values expected below are worked out
// from it.
constexpr std::uint32_t kGround = 0xFFFDF7;

// The top byte is masked off, so only red, green and blue are compared.
std::uint32_t colourAt(const Bitmap& bitmap, int x, int y) { return bitmap.row(y)[x] & 0xFFFFFF; }

// The largest gap in any one byte of any pixel, from 0 to 255. Both bitmaps must be of one size,
// as only the first one's is asked for. Equal rows are passed over quickly, since most comparisons
// here are of nearly equal bitmaps.
int greatestDifference(const Bitmap& a, const Bitmap& b) {
  int greatest = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* first = reinterpret_cast<const unsigned char*>(a.row(y));
    const auto* second = reinterpret_cast<const unsigned char*>(b.row(y));
    if (std::equal(first, first + 4L * a.width(), second)) continue;
    for (int i = 0; i < 4 * a.width(); ++i)
      greatest = std::max(greatest, std::abs(first[i] - second[i]));
  }
  return greatest;
}

struct RendererTest : testing::Test, Workshop {
  Renderer renderer;
};

TEST(Picture, ASeeThroughPartIsMeasuredWhereItIsDrawn) {
  const Picture picture("veil.svg",
                        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100">
      <g id="veil"><rect x="-40" y="-30" width="20" height="10" opacity=".5"/></g></svg>)",
                        "veil", std::make_shared<std::string>());
  // The rectangle runs from -40 to -20 and from -30 to -20. The centre is given in those same
  // coordinates, not counted from the corner of the view box.
  EXPECT_EQ(picture.bounds().centre(), (Point{-30, -25}));
}

TEST_F(RendererTest, DrawsColoursPartsMasksAlphaAndFilters) {
  Clip& clip = show(R"(<clip id="main">
      <picture src="t/ring" x="100" y="100"/>
      <picture src="t/ring" x="300" y="100" colour="#0F0"/>
      <picture src="t/ring#corner" x="500" y="100"/>
      <group x="100" y="300"><picture mask="true" src="t/ring"/><box w="300" h="40" colour="black"/></group>
      <group x="400" y="300" alpha="0.5"><box w="40" h="40" colour="black"/><box w="40" h="40" colour="white"/></group>
      <box x="600" y="300" w="40" h="40" colour="black" glow="#00F 12"/>
      <box name="swapped" x="800" y="300" w="40" h="40" colour="#F00"/>
      <picture src="t/ring" x="100" y="500"/><box left="20" top="440" w="80" h="120" colour="black"/>
      <picture src="t/ring" x="300" y="500"/><box left="250" top="440" w="100" h="120" colour="black" alpha="0.5"/>
    </clip>)");
  // Each row of five makes one channel from red, green, blue, alpha and a constant. Green takes
  // the old red and blue is set to 16, so FF0000 becomes 00FF10.
  clip.child("swapped").filters = std::make_shared<Filters>(Filters{
      .colourMatrix = ColourMatrix{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 1, 0}});
  const Bitmap picture = renderer.capture(*stage);
  // The ring's radius is 37.5, so a point 37 to the side of its centre is on the line and the
  // centre itself shows the ground. The masked box shows only where the ring is drawn. In the last
  // row the black box covers the left half of the ring, so 63 is black and 137 still red.
  const std::tuple<int, int, std::uint32_t> kPixels[] = {
      {137, 100, 0xFF0000}, {100, 100, kGround}, {337, 100, 0x00FF00}, {545, 145, 0x0000FF},
      {537, 100, kGround},  {137, 300, 0},       {100, 300, kGround},  {200, 300, kGround},
      {600, 300, 0},        {640, 300, kGround}, {800, 300, 0x00FF10}, {137, 500, 0xFF0000},
      {63, 500, 0},
  };
  for (const auto& [x, y, colour] : kPixels)
    EXPECT_EQ(colourAt(picture, x, y), colour) << x << ',' << y;
  // The white box hides the black one before the group is faded, so red stays near FF. Fading each
  // box by itself would leave about BF.
  EXPECT_GE(colourAt(picture, 400, 300) >> 16, 0xFE)
      << "a fading group does not show what it covers";
  EXPECT_LT(colourAt(picture, 622, 300) >> 16, 0x90) << "the halo";
  // The ring under the half-clear box has no green, so hardly any may show. Were the ring skipped
  // as hidden, half of the ground's FD would be here, about 7E.
  EXPECT_LT(colourAt(picture, 263, 500) >> 8 & 0xFF, 0x10) << "a see-through box hides nothing";
}

TEST_F(RendererTest, TheGroundIsLeftOutOnlyUnderWhatIsWhollyOpaque) {
  show(R"(<clip id="main">
      <group alpha="0.5"><box left="0" top="0" w="1280" h="200" colour="black"/><picture src="t/ring"/></group>
      <box left="0" top="300" w="1280" h="200" colour="black" alpha="0.5"/>
    </clip>)");
  const Bitmap picture = renderer.capture(*stage);
  // Half black over the ground FFFDF7 halves each channel: 7F, 7E, 7B. Leaving out the ground
  // beneath would give a darker colour.
  EXPECT_EQ(colourAt(picture, 640, 100), 0x7F7E7B) << "under a fading group";
  EXPECT_EQ(colourAt(picture, 640, 400), 0x7F7E7B) << "under a see-through box";
}

TEST_F(RendererTest, AHintInFrontCoversWhatComesLaterInItsPartOfTheStageButNotTheNextPart) {
  show(R"(<clip id="overlay"><box x="500" y="100" w="40" h="40" colour="#00F"/></clip>
    <clip id="main">
      <group>
        <box inFront="true" x="100" y="100" w="40" h="40" colour="#0F0"/>
        <group alpha="0.5"><box inFront="true" x="300" y="100" w="40" h="40" colour="black"/></group>
        <box inFront="true" x="500" y="100" w="40" h="40" colour="#0F0"/>
      </group>
      <box x="100" y="100" w="40" h="40" colour="#F00"/>
    </clip>)");
  // The overlay is a second child of the stage, above the main clip. A box marked inFront rises
  // over what follows it in the main clip, but not over this.
  stage->addChild(library->make("t/t:overlay"));
  const Bitmap picture = renderer.capture(*stage);
  EXPECT_EQ(colourAt(picture, 100, 100), 0x00FF00) << "over the carried thing";
  EXPECT_EQ(colourAt(picture, 500, 100), 0x0000FF) << "under an overlay";
  // Half black over the ground leaves 7B of blue. A box lifted out of its fading group would be
  // plain black with 0.
  EXPECT_GT(colourAt(picture, 300, 100) & 0xFF, 0x70) << "faded with what holds it";
}

TEST_F(RendererTest, APictureThatHasBarelyBegunToGrowDoesNotSpoilTheRest) {
  Clip& clip = show(R"(<clip id="main">
      <picture name="growing" src="t/ring" x="620.5" y="537.5"/>
      <picture src="t/ring" x="100" y="100" rotation="30"/>
    </clip>)");
  const Bitmap target(kStageWidth, kStageHeight);
  // The later draws shrink the raster that the first has made.
  for (const double scale : {1.0, 3e-5, 1e-6}) {
    // The height shrinks to almost nothing while the other picture stays as it is. That one's
    // pixel is checked, since a bad size in one draw must not harm what is drawn after it.
    clip.child("growing").scaleY = scale;
    renderer.setTarget(target);
    renderer.draw(*stage);
    EXPECT_EQ(colourAt(target, 137, 100), 0xFF0000) << scale;
  }
}

TEST_F(RendererTest, RepaintsOnlyWhatChangedAndEndsUpWithTheWholePicture) {
  Clip& clip = show(R"(<clip id="main" frames="12">
      <picture name="under" src="t/ring" x="230" y="200" colour="sky"/>
      <picture src="t/ring" x="1:100 12:400" y="200" rotation="1:0 12:80"/>
      <box on="3-5" x="600" y="500" w="90" h="90" colour="pink" radius="20"/>
      <group x="700" y="200" alpha="1:1 12:0"><box w="80" h="20" colour="mint"/><picture src="t/ring"/></group>
      <group x="900" y="400"><box mask="true" w="60" h="60" x="1:-50 12:50"/><picture src="t/ring"/></group>
      <text name="txt" x="300" y="600" w="300" h="60" value="Cake" outline="white"/>
    </clip>)");
  const Bitmap window(1024, 768);
  renderer.setTarget(window);
  renderer.draw(*stage);
  // draw gives back the areas it repainted, and with nothing changed there are none.
  EXPECT_TRUE(renderer.draw(*stage).empty());

  for (int frame = 2; frame <= 12; ++frame) {
    clip.gotoAndStop(frame);
    // A raise changes only the order and a new text only the content, so neither can be noticed by
    // comparing positions.
    if (frame == 6) clip.child("under").raise();
    if (frame == 7) clip.text("txt").setValue("Pie");
    // No area may reach half of the 1024 wide window. The capture comes from the same renderer
    // between two draws, so it must leave alone what draw remembers of the window.
    for (const Rect& area : renderer.draw(*stage)) EXPECT_LT(area.width, 512);
    EXPECT_LE(greatestDifference(window, renderer.capture(*stage, kStageRect, 1024, 768)), 8)
        << frame;
  }
}

TEST_F(RendererTest, AShadowFallsApartFromItsPictureAndIsRepaintedWholeBandByBand) {
  Clip& clip = show(R"(<clip id="main" frames="6">
      <box name="held" x="1:200 6:700" y="300" w="300" h="300" colour="mint"/>
    </clip>)");
  clip.child("held").filters = std::make_shared<Filters>(Filters{
      .shadow = Shadow{.colour = Colour{0}, .alpha = 0.5, .dx = 20, .dy = 40, .radius = 10}});
  const Bitmap first = renderer.capture(*stage);
  // The box covers 50 to 350 across and 150 to 450 down, and its shadow 70 to 370 and 190 to 490.
  // So 360, 400 and 200, 480 lie in the shadow alone, where half black turns the ground's FF into
  // 80 and its F7 into 7B. The other two points lie left of the box and above it, where no shadow
  // falls.
  EXPECT_NEAR(static_cast<int>(colourAt(first, 360, 400) >> 16), 0x80, 4) << "beside the box";
  EXPECT_NEAR(static_cast<int>(colourAt(first, 200, 480) & 0xFF), 0x7B, 4) << "below it";
  EXPECT_EQ(colourAt(first, 40, 300), kGround) << "not on the far side";
  EXPECT_EQ(colourAt(first, 200, 140), kGround);

  const Bitmap window(1280, 720);
  renderer.setTarget(window);
  renderer.draw(*stage);
  for (int frame = 2; frame <= 6; ++frame) {
    clip.gotoAndStop(frame);
    renderer.draw(*stage);
    // A trace of the old shadow left behind, or a seam between repainted parts, would show as a
    // difference from the whole capture.
    EXPECT_LE(greatestDifference(window, renderer.capture(*stage)), 8) << frame;
  }
}

TEST_F(RendererTest, TheStagesPrintSeesEveryChangeThatShowsAndNoneThatDoesNot) {
  Clip& clip = show(R"(<clip id="main" frames="3">
      <group name="a" x="10"><box name="b" w="9" h="9"/><group name="c"><box w="5" h="5"/></group></group>
      <box name="d" on="2-" w="4" h="4"/>
      <clip name="e" frames="2"><box w="3" h="3" x="1:0 2:7"/></clip>
    </clip>)");
  Node& a = clip.child("a");
  const auto c = a.child("c").shared_from_this();
  StagePrint print;
  EXPECT_TRUE(print.changed(*stage)) << "the first look";
  // Each change builds on the ones before. While "a" is hidden, a change inside it does not show,
  // but one in "e", which comes after it, must still be seen.
  const std::vector<std::tuple<std::string, bool, std::function<void()>>> changes = {
      {"nothing", false, [] {}},
      {"a field deep down", true, [&] { c->x = 3; }},
      {"a disguise's pivot", true, [&] { clip.clip("e").disguise.pivot.y = 2; }},
      {"a hidden group", true, [&] { a.visible = false; }},
      {"a change under it", false, [&] { a.child("b").alpha = 0.5; }},
      {"a change after it", true, [&] { clip.clip("e").y = 4; }},
      {"it shows again", true, [&] { a.visible = true; }},
      {"two changes at once", true, [&] { c->y = 1, clip.clip("e").alpha = 0.5; }},
      {"a raise", true, [&] { a.raise(); }},
      {"a frame that brings a node", true, [&] { clip.gotoAndStop(2); }},
      {"a node that leaves", true, [&] { c->removeFromParent(); }},
      {"it comes back elsewhere", true, [&] { clip.clip("e").addChild(c); }},
      {"a frame within it", true, [&] { clip.clip("e").gotoAndStop(2); }},
      {"forgotten", true, [&] { print.forget(); }},
      {"the tree taken down", true, [&] { stage->removeChildren(); }},
  };
  for (const auto& [change, shows, make] : changes) {
    make();
    EXPECT_EQ(print.changed(*stage), shows) << change;
    // One look takes in everything that changed, even two changes at once, so a second look finds
    // nothing new.
    EXPECT_FALSE(print.changed(*stage)) << "once more after " << change;
  }
}

TEST_F(RendererTest, ATurnedPictureLooksLikeOneDrawnThatWay) {
  folder.write(
      "pictures/t/turned.svg",
      R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-80 -80 160 160"><g transform="rotate(90)">
                    <circle class="ring" r="37.5" stroke="#F00"/>
                    <rect x="40" y="40" width="10" height="10" fill="#00F"/></g></svg>)x");
  // Frame 1 turns the plain ring by 90 degrees, and frame 2 shows a picture whose own drawing is
  // turned. At 20, 700 both are cut by the left and lower edges of the stage, and the limit of 24
  // leaves room for softer edges.
  Clip& clip = show(R"(<clip id="main" frames="2"><group x="20" y="700" alpha="0.7">
      <picture src="t/ring" rotation="90" on="1"/><picture src="t/turned" on="2"/></group></clip>)");
  const Bitmap turned = renderer.capture(*stage);
  clip.gotoAndStop(2);
  EXPECT_LE(greatestDifference(turned, renderer.capture(*stage)), 24);
}

TEST_F(RendererTest, WhatHasBeenZoomedBecomesSharpOnceItRests) {
  Clip& clip = show(R"(<clip id="main"><picture src="t/ring" x="100" y="100"/></clip>)");
  const Bitmap window(kStageWidth, kStageHeight);
  renderer.setTarget(window);
  renderer.draw(*stage);
  clip.setScale(3);
  // A new renderer has no raster from before the zoom to fall back on, so this is the sharp
  // picture to wait for.
  const Bitmap sharp = Renderer().capture(*stage);
  renderer.draw(*stage);
  EXPECT_GT(greatestDifference(window, sharp), 30);
  // The first draw after the zoom may be coarse. Each try has to draw again, as the window changes
  // only by drawing, and in the end must match to the last bit.
  EXPECT_TRUE(eventually([&] {
    renderer.draw(*stage);
    return greatestDifference(window, sharp) == 0;
  }));
}

// The group moves by (600 - 100) / 10 = 50 a frame up to frame 11. The extra ring comes at 6 and
// goes at 9 while the group is moving, and comes back at 12 when the group has stopped.
TEST_F(RendererTest, ACrowdThatMovesAsOneStillShowsWhatChangesWithinIt) {
  Clip& clip = show(R"(<clip id="main" frames="12"><group x="1:100 11:600" y="200" ease="linear">
      <repeat i="1-9"><picture src="t/ring" x="$i*20" colour="mint"/></repeat>
      <picture src="t/ring" y="60" on="6-8,12"/>
    </group></clip>)");
  const Bitmap window(kStageWidth, kStageHeight);
  renderer.setTarget(window);
  for (int frame = 1; frame <= 12; ++frame) {
    clip.gotoAndStop(frame);
    renderer.draw(*stage);
    EXPECT_LE(greatestDifference(window, renderer.capture(*stage)), 4) << frame;
  }
}

// A frame that is put off asks for its pictures all the same, and so must make room for them.
TEST(RasterCache, WhatAFrameAsksForPushesOutWhatWentUnusedEvenBeforeTheFrameEnds) {
  const auto square = [](const std::string& name) {
    return std::make_shared<const Picture>(
        name + ".svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><g id="square">)"
        R"(<rect width="100" height="100"/></g></svg>)",
        "square", std::make_shared<std::string>());
  };
  const RasterKey old{square("old")}, kept{square("kept")}, next{square("next")};
  RasterCache cache;
  // Room for two rasters and a little over. The three squares are alike in size, so a third does
  // not fit.
  cache.setLimit(2 * rasterBytes(old) + 100);
  const auto first = cache.need(old);
  const auto second = cache.need(kept);
  cache.endFrame();
  // After the frame's end only "kept" is asked for again, which leaves "old" as the one that went
  // unused.
  EXPECT_EQ(cache.need(kept), second);
  cache.need(next);
  cache.trim();
  // Checked before "old" is asked for, since that brings back a third raster under a limit of two.
  EXPECT_EQ(cache.need(kept), second);
  EXPECT_NE(cache.need(old), first);
}

TEST(TextField, MeasuresShapedText) {
  TextField field({0, 0, 200, 50});
  field.setValue("WWWW");
  const Point oneLine{field.textWidth(), field.textHeight()};
  field.setValue("WWWW\ni");
  // The second line is narrower, so the width of the field must be exactly that of the first.
  EXPECT_EQ(field.textWidth(), oneLine.x);
  EXPECT_NEAR(field.textHeight(), 2 * oneLine.y, 1);

  field.setValue("س");
  // Three times the width of the letter standing alone, which is what text set without joining
  // would measure.
  const double apart = 3 * field.textWidth();
  field.setValue("سسس");
  EXPECT_LT(field.textWidth(), 0.9 * apart) << "joined letters are narrower";
  EXPECT_EQ(field.missingGlyphs(), 0);
}

}  // namespace
}  // namespace tovila
