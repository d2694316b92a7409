/*
 * Works the language box with a simulated pointer, one tick at a time. Hovering fades the tray in,
 * a tap on a name picks that language, and the flag and the label follow it. The box hangs in a
 * host node and can be moved to another, so the tests also cover leaving the stage and coming
 * back.
 */
#include <gmock/gmock.h>

#include "LanguageRun.h"

namespace tovila {
namespace {

// LanguageRun is a base and so is complete before `host` is added to its stage. The accessors look
// their nodes up from the host at each call and work only while the box hangs there.
struct McComboBoxTest : testing::Test, LanguageRun {
  McComboBoxTest() {
    host.moveTo({140, 676});
    loc.mcComboBox().placeIn(host);
  }

  Clip& box() const { return host.clip("locBox/box"); }
  Node& popUp() const { return box().child("popUp"); }
  Rect area(const std::string& flag) const { return popUp().child(flag + "/msk").stageBounds(); }
  void tick() { stage->advance(stage->untilNextTick()); }
  // Press and release each get a tick of their own, so that the box can see the pointer down
  // before it goes up.
  void tap(Point at) {
    stage->pointer().move(at);
    stage->pointer().press();
    tick();
    stage->pointer().release();
    tick();
  }

  Node& host = stage->addChild(std::make_shared<Node>());
};

// Each fade takes two ticks of 0.5. On the way out the tray reaches alpha 0 while still visible on
// frame 2, and one tick later it is hidden and the box is back on frame 1.
TEST_F(McComboBoxTest, FadesInUnderThePointerAndOutAfterIt) {
  const auto step = [&] {
    tick();
    return std::tuple(popUp().alpha, popUp().visible, box().currentFrame());
  };
  EXPECT_EQ(step(), std::tuple(0, false, 1));
  stage->pointer().move(host.position());
  EXPECT_EQ(step(), std::tuple(0.5, true, 2));
  EXPECT_EQ(step(), std::tuple(1, true, 2));
  // Climbs from the box through the tray in steps of 2. At a gap between them the tray would start
  // to fade and could not be reached.
  for (int rise = 0; host.y - rise > 60; rise += 2) {
    const double y = host.y - rise;
    stage->pointer().move({host.x, y});
    ASSERT_EQ(step(), std::tuple(1, true, 2)) << "a gap at " << y;
  }
  stage->pointer().move({1200, 100});
  EXPECT_EQ(step(), std::tuple(0.5, true, 2));
  EXPECT_EQ(step(), std::tuple(0, true, 2));
  EXPECT_EQ(step(), std::tuple(0, false, 1));
}

TEST_F(McComboBoxTest, TwoTapsOfASmallFingerReachEveryLanguage) {
  for (const LocLanguage& language : loc.languages()) {
    SCOPED_TRACE(language.iconLabel);
    tap(host.position());
    ASSERT_TRUE(popUp().visible);
    // Only the part of the area that lies on the stage can be tapped, so the least size is asked
    // of that part.
    const Rect button = area(language.iconLabel).intersected(kStageRect);
    EXPECT_GE(button.height, 64);
    EXPECT_GE(button.width, 200);
    tap(button.centre());
    // Compares addresses: the current language is the very entry of the list and not a copy.
    EXPECT_EQ(loc.language(), &language);
    EXPECT_FALSE(popUp().visible);
    EXPECT_EQ(box().clip("flag").currentFrame(), box().clip("flag").frameOf(language.iconLabel));
    EXPECT_EQ(box().text("txt").value(), inCase(language.longName, TextCase::Up));
    EXPECT_EQ(box().text("txt").missingGlyphs(), 0);
  }
  EXPECT_FALSE(outside.log.contains("ERROR"));
}

// The columns stand 94 apart, at -66, 28 and 122. en_us and de share the lowest row, and hi lies
// 240 above it, as y shrinks upwards.
TEST_F(McComboBoxTest, FillsThreeColumnsUpwards) {
  EXPECT_EQ(popUp().child("en_us").position(), (Point{-66, -26}));
  EXPECT_EQ(popUp().child("de").position(), (Point{122, -26}));
  EXPECT_EQ(popUp().child("hi").position(), (Point{28, -266}));
}

TEST_F(McComboBoxTest, ALaterHostTakesItOverClosed) {
  tap(host.position());
  // The stage may have held the last reference to the host, so from here on the tray is looked up
  // through `later`.
  host.removeFromParent();
  Node& later = stage->addChild(std::make_shared<Node>());
  loc.mcComboBox().placeIn(later);
  tick();
  EXPECT_FALSE(later.child("locBox/box/popUp").visible);
}

// The names are written in fonts that are let go of while the tray is off the stage.
TEST_F(McComboBoxTest, TheNamesReadTheSameAfterTheTrayHasBeenAwayAndShrinkForSwedish) {
  const auto names = [&] {
    std::vector<std::tuple<std::string, double, int>> shown;
    for (const LocLanguage& language : loc.languages()) {
      const TextField& name = popUp().child(language.iconLabel).text("txt");
      shown.emplace_back(name.value(), name.style().size, name.missingGlyphs());
    }
    return shown;
  };
  const auto before = names();
  for (const auto& [value, size, missing] : before) EXPECT_EQ(missing, 0) << value;
  // Keeps the host alive while it is off the stage, as `popUp()` is reached through it again
  // afterwards.
  const auto held = host.shared_from_this();
  host.removeFromParent();
  // Lets one tick pass without the tray, which gives it the time to let go of its fonts.
  tick();
  stage->addChild(held);
  tick();
  EXPECT_EQ(names(), before);

  pick("sv");
  const auto swedish = names();
  // Both lists follow the order of the languages, so equal indices mean the same name.
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(std::get<1>(swedish[i]), std::get<1>(before[i]) - 2) << std::get<0>(before[i]);
}

}  // namespace
}  // namespace tovila
