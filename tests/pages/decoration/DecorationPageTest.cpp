// What the playthrough does not try: timing, misses, and presses that must do nothing.
#include <gmock/gmock.h>

#include <cmath>

#include "playthrough/Player.h"

namespace tovila {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each doughnut's clip draws its ring first and its glaze over it.
bool glazeCovers(const Node& node, Point onStage) {
  // Walks down to the sprites. A sprite at index 0 of its parent is the ring and never counts,
  // even when it covers the point; one drawn after it does. Hidden children are skipped with all
  // that is below them.
  const auto& children = node.children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Node& child = *children[i];
    if (!child.visible) continue;
    if (child.asSprite() ? i > 0 && child.covers(onStage) : glazeCovers(child, onStage))
      return true;
  }
  return false;
}

// Drives one decoration page with real pointer moves. The helpers look clips up by path on the
// current screen at each call, so they follow a visit to another page.
class Decorating : public testing::Test {
 protected:
  void visit(const std::string& label, Millis stay = 3s) {
    // Going by way of the menu makes the page start afresh even when it is the one already open,
    // as in the second visit to page4.
    player.root().gotoAndStop("menupage");
    player.root().gotoAndStop(label);
    player.outside().audio.started.clear();
    player.wait(stay);
  }

  Clip& clip(std::string_view path) const { return player.screen().clip(path); }
  int frame(std::string_view path) const { return clip(path).currentFrame(); }

  std::vector<std::string> soundsOf(const Action& action) {
    auto& started = player.outside().audio.started;
    // Whatever was recorded before is lost here, so the result holds only what starts while the
    // action runs.
    started.clear();
    action();
    std::vector<std::string> names;
    names.reserve(started.size());
    for (const Sound& sound : started) names.push_back(sound.name);
    return names;
  }
  // These leave out the sounds of getting there.
  std::vector<std::string> press(std::string_view path) {
    player.jumpTo(clip(path).stageBounds().centre());
    return soundsOf([&] {
      player.press();
      player.release();
    });
  }
  std::vector<std::string> drop(std::string_view item, Point place) {
    // The pick-up happens outside the recording, so the names returned are those of the release
    // alone.
    player.pressOn(player.waitFor(item));
    player.jumpTo(place);
    return soundsOf([&] { player.release(); });
  }

  Player player;
};

TEST_F(Decorating, TheCookTheBarsAndTheButtonsComeInOneAfterAnother) {
  // The checks cut the entrance into windows: up to 590 ms, then to 1590 ms, then to 2690 ms. A
  // sound or a bar that comes too early or too late falls into the wrong one.
  visit("page2", 590ms);
  EXPECT_EQ(clip("ModelE").x, -1500);
  EXPECT_THAT(soundsOf([&] { player.wait(1s); }), ElementsAre("cut", "panel2"));
  EXPECT_FALSE(clip("showbut").visible);
  EXPECT_THAT(soundsOf([&] { player.wait(1100ms); }), ElementsAre("introsud"));
  EXPECT_TRUE(clip("showbut").visible);
  EXPECT_EQ(clip("ModelE").x, 453);
  EXPECT_EQ(clip("iconMc1").x, 89);
  EXPECT_EQ(clip("iconMc2").x, 1194);

  // No stay at all, so that the window covers the whole entrance. On this page introsud comes
  // before panel2, unlike on page2.
  visit("page4", 0s);
  EXPECT_THAT(soundsOf([&] { player.wait(2s); }), ElementsAre("cut", "introsud", "panel2"));
}

TEST_F(Decorating, GlazeMustLandOnTheDoughnutsWhileOtherToppingsMayLandOnThePlate) {
  visit("page4");
  const Rect plate = clip("plateMc").stageBounds();
  // Five units in from the plate's left edge: on the plate, but clear of the doughnuts, so the
  // same spot is a miss for glaze and a landing for bb2.
  const Point rim{plate.x + 5, plate.centre().y};
  // While a topping is carried the arrow's tip is on the upper half of where it lands; it goes on
  // a miss as on a landing.
  const Node& hint = clip("dropHint");
  // Stage y grows downwards, so the upper half lies between the top edge and the centre. The tip
  // must also be on the drawn shape, not just within its bounds.
  const auto pointsOnto = [&](std::string_view onto) {
    const Rect top = clip(onto).drawnBounds();
    const Point tip = hint.toStage().apply(Point{});
    return hint.visible && clip(onto).covers(tip) && tip.y > top.y && tip.y < top.centre().y;
  };
  EXPECT_FALSE(hint.visible);
  player.tap("butM1");
  player.pressOn(player.waitFor("aa2"));
  EXPECT_TRUE(pointsOnto("plateMc/deco1"));
  // Not into a doughnut's hole, which the ring's picture fills in under the glaze: the glaze
  // itself is at the tip and just below it.
  const Point tip = hint.toStage().apply(Point{});
  for (const Point p : {tip, Point{tip.x, tip.y + 16}, Point{tip.x, tip.y + 32}})
    EXPECT_TRUE(glazeCovers(clip("plateMc/deco1"), p)) << p.x << "," << p.y;
  player.jumpTo(rim);
  EXPECT_THAT(soundsOf([&] { player.release(); }), ElementsAre("wrong"));
  EXPECT_FALSE(hint.visible);
  EXPECT_EQ(frame("plateMc/deco1"), 6);

  player.tap("butM2");
  player.pressOn(player.waitFor("bb2"));
  EXPECT_TRUE(pointsOnto("plateMc"));
  player.jumpTo(rim);
  EXPECT_THAT(soundsOf([&] { player.release(); }), ElementsAre("dreeupsud1"));
  EXPECT_FALSE(hint.visible);
  EXPECT_THAT(drop("bb3", {300, 200}), ElementsAre("wrong"));
  // The missed bb3 leaves the topping that bb2 put there.
  EXPECT_EQ(frame("plateMc/deco2"), 2);
  // One entry for each of the three pick-ups, whether it landed or missed.
  EXPECT_THAT(player.recorder().all("carry"), ElementsAre("84", "90", "91"));
  EXPECT_TRUE(player.root().dragMc.idle());
  EXPECT_THAT(soundsOf([&] { player.tapAt(rim); }), IsEmpty());

  visit("page4");
  EXPECT_EQ(frame("plateMc/deco2"), 7);
}

TEST_F(Decorating, TheArrowPointsAtAFreeSpotOfTheDessertAndAMatUnderThePlate) {
  visit("page13");
  const Node& hint = clip("dropHint");
  const auto tip = [&] { return hint.toStage().apply(Point{}); };
  const Clip& dessert = clip("ModelX1");
  const Point middle = dessert.stageBounds().centre();
  player.tap("butX3");
  drop("cx2", middle);
  player.tap("butX2");
  drop("bx1", middle);
  // Both drops have filled their layers by now, which leaves only part of the slice free for the
  // arrow.
  player.wait(1100ms);

  // A sprinkle is pointed onto the slice beside the scoop and the candle, and the arrow stays put
  // while the sprinkle is carried.
  player.tap("butX4");
  player.pressOn(player.waitFor("dx1"));
  const Point onTop = tip();
  EXPECT_TRUE(dessert.covers(onTop));
  EXPECT_LT(onTop.y, middle.y);
  for (const char* layer : {"ModelX1/dec2", "ModelX1/dec3"})
    EXPECT_FALSE(clip(layer).drawnBounds().grown(8).contains(onTop)) << layer;
  player.glideTo(middle);
  // The tip is compared with the point taken at the pick-up, so an arrow that followed the pointer
  // would fail.
  EXPECT_EQ(tip(), onTop);
  player.release();

  // A mat goes under the plate, and there the arrow points, where it then shows, its tip clear of
  // the plate and the slice, so that it is not taken for pointing at them.
  player.tap("butX1");
  player.pressOn(player.waitFor("ax1"));
  const Point under = tip();
  EXPECT_GT(under.y, middle.y);
  for (const auto& above : dessert.children()) {
    // The mat's own layer is left out, since the arrow is meant to point there.
    if (above->name == "dec1") continue;
    // The second point is 16 above the tip, so the end of the arrow has to be clear as well as the
    // tip itself.
    for (const Point near : {Point{0, 0}, Point{0, -16}})
      EXPECT_FALSE(above->covers(under + near)) << above->name << " " << near.x << "," << near.y;
  }
  player.jumpTo(middle);
  player.release();
  EXPECT_TRUE(clip("ModelX1/dec1").covers(under));
}

TEST_F(Decorating, AHandShowsTheNextMoveWheneverTheHandIsEmpty) {
  // Frames of the lesson clip: one for choosing a category, and one for dragging from the palette
  // on either side.
  constexpr int kChoose = 1, kFromLeft = 2, kFromRight = 3;
  visit("page2");
  EXPECT_EQ(frame("lesson"), kChoose);
  player.tap("butMc2");
  EXPECT_EQ(frame("lesson"), kFromLeft);
  player.tap("clsbtn");
  EXPECT_EQ(frame("lesson"), kChoose);

  player.tap("butSc1");
  // This drop misses. The palette stays open, so the hand goes on showing the drag, and its sample
  // is that of the palette's first item, d1, although d2 was carried.
  drop("d2", {300, 100});
  EXPECT_TRUE(clip("lesson").visible);
  EXPECT_EQ(frame("lesson"), kFromRight);
  EXPECT_EQ(frame("lesson/sample"), frame("subiconMc2/Mk4/d1/sample"));

  drop("d2", clip("cakeMc").stageBounds().centre());
  EXPECT_TRUE(clip("lesson").visible);
  EXPECT_EQ(frame("lesson"), kFromRight);
  EXPECT_EQ(frame("lesson/sample"), frame("subiconMc2/Mk4/d1/sample"));
  player.tap("clsbtn1");
  EXPECT_EQ(frame("lesson"), kChoose);
  player.tap("butSc2");
  EXPECT_EQ(frame("lesson"), kFromRight);
  EXPECT_EQ(frame("lesson/sample"), frame("subiconMc2/Mk5/e1/sample"));
}

TEST_F(Decorating, AStripHeedsOnlyAnArmedArrowWhileItRests) {
  visit("page4");
  const Clip& strip = clip("iconMc/Mk1");
  // The strip rests at its first stop, so the arrow back is dead and makes no sound.
  EXPECT_THAT(press("iconMc/booo1"), IsEmpty());
  EXPECT_THAT(press("iconMc/Nooo1"), ElementsAre("btn"));
  EXPECT_EQ(frame("iconMc/Nooo1"), 2);
  // The strip is still sliding, so the arrow back does nothing yet; the same press works below,
  // once the strip has come to rest.
  EXPECT_THAT(press("iconMc/booo1"), IsEmpty());
  player.wait(1100ms);
  EXPECT_EQ(strip.y, -329);
  EXPECT_THAT(press("iconMc/Nooo1"), IsEmpty());
  press("iconMc/booo1");
  player.wait(1100ms);
  EXPECT_EQ(strip.y, 3);
}

TEST_F(Decorating, APaletteStaysScrolledUntilAnotherCategoryIsOpened) {
  visit("page4");
  player.tap("butM1");
  player.tap("No1");
  player.tap("clsbtn2");
  player.wait(1100ms);
  EXPECT_FALSE(clip("subiconMc").visible);
  player.tap("butM1");
  // The same category opens where it was left, at -157. Opening butM2 in between puts it back to
  // 169, with the arrow back on frame 2, which is how a dead arrow looks.
  EXPECT_EQ(clip("subiconMc/Mk1").y, -157);
  player.tap("butM2");
  player.tap("butM1");
  EXPECT_EQ(clip("subiconMc/Mk1").y, 169);
  EXPECT_EQ(frame("subiconMc/bo1"), 2);
}

TEST_F(Decorating, EachSideHidesOnlyItsOwnBarAndClearsOnlyItsOwnLayer) {
  visit("page2");
  const Clip& cake = clip("cakeMc/cakeMc1");
  player.tap("butMc1");
  drop("a3", cake.stageBounds().centre());
  player.tap("butSc2");
  drop("e2", cake.stageBounds().centre());
  player.wait(1100ms);

  // Two toppings lie on the cake, one from each side. Clearing the left side empties deco1 and
  // must leave deco5 alone.
  player.tap("clrbtn");
  EXPECT_EQ(cake.clip("deco1").currentFrame(), 1);
  EXPECT_FALSE(player.settled(cake.clip("deco1")));
  EXPECT_EQ(cake.clip("deco5").currentFrame(), 2);

  player.tap("clsbtn");
  player.wait(1100ms);
  EXPECT_TRUE(clip("iconMc1").visible);
  EXPECT_FALSE(clip("iconMc2").visible);
}

TEST_F(Decorating, ABarComesBackWhenItsPanelIsClosedBeforeItHasLeft) {
  visit("page7");
  const Rect place = clip("iconMcc2").stageBounds();
  press("iconMcc2/butSc1");
  // Half a second is less than the 1100 ms that other tests allow for a slide, so the bar is still
  // on its way out when its panel is closed.
  player.wait(500ms);
  EXPECT_THAT(press("subiconMcc2/clsbtn4"), ElementsAre("cut"));
  player.wait(1100ms);
  EXPECT_TRUE(clip("iconMcc2").visible);
  EXPECT_EQ(clip("iconMcc2").stageBounds().x, place.x);
  EXPECT_FALSE(clip("subiconMcc2").visible);
}

TEST_F(Decorating, TheCookCheersOnlyForAToppingThatLandsAndThenRestsAgain) {
  visit("page8");
  player.tap("butN2");
  // The miss comes first, while the cook is at rest on frame 1, so any movement after the second
  // drop is due to the landing.
  drop("aab1", {300, 200});
  EXPECT_EQ(frame("ModelE3"), 1);
  drop("aab1", clip("plateMcc").position());
  EXPECT_GT(frame("ModelE3"), 1);
  player.wait(2s);
  EXPECT_EQ(frame("ModelE3"), 1);
}

TEST_F(Decorating, AThreeStopStripArmsBothArrowsInTheMiddle) {
  visit("page13");
  player.tap("butX2");
  struct Case {
    std::string arrow;
    std::size_t sounds;
    double stop;
    int back, next;
  };
  // The strip goes from the middle stop at -27 to the last at -331, where a further press is
  // silent and moves nothing, then back by way of -27 to the first at 295. Frame 2 marks the arrow
  // that is dead at that stop, and in the middle both are on 1.
  const Case cases[] = {{"Nsx2", 1, -27, 1, 1},
                        {"Nsx2", 0, -331, 1, 2},
                        {"Nsx2", 0, -331, 1, 2},
                        {"bsx2", 1, -27, 1, 1},
                        {"bsx2", 1, 295, 2, 1}};
  for (const Case& each : cases) {
    player.wait(1100ms);
    EXPECT_EQ(press("subpanelK1/" + each.arrow).size(), each.sounds) << each.stop;
    // The arrows are read straight after the press, before the strip has arrived: they change at
    // once, and only the position needs the wait.
    EXPECT_EQ(frame("subpanelK1/bsx2"), each.back) << each.stop;
    EXPECT_EQ(frame("subpanelK1/Nsx2"), each.next) << each.stop;
    player.wait(1100ms);
    EXPECT_EQ(clip("subpanelK1/Mxx2").y, each.stop);
  }
}

TEST_F(Decorating, OnlyAnEmptyLayerPreviewsAndAMissTakesThePreviewDown) {
  visit("page7");
  const auto whileAndAfterCarrying = [&](std::string_view item, Point to) {
    player.pressOn(player.waitFor(item));
    // Read before the pointer moves away, so the first number is the layer as the pick-up alone
    // left it.
    const int during = frame("cakeMk1/deco3");
    player.jumpTo(to);
    player.release();
    return std::pair(during, frame("cakeMk1/deco3"));
  };
  const Point beside{300, 200};
  player.tap("butMc3");
  // On the empty layer the preview is frame 9, and a miss puts it back to 7. Once aw2 has landed
  // as frame 2, carrying aw1 shows no preview, and its miss leaves the 2 in place.
  EXPECT_EQ(whileAndAfterCarrying("aw2", beside), std::pair(9, 7));
  EXPECT_EQ(whileAndAfterCarrying("aw2", clip("cakeMk1").position()), std::pair(9, 2));
  EXPECT_EQ(whileAndAfterCarrying("aw1", beside), std::pair(2, 2));
}

}  // namespace
}  // namespace tovila
