/*
 * Plays the shop pages by pressing goods, carrying them and letting them go, then checks the
 * sounds, clip frames and visibility that follow. `visit` enters a page and waits out its opening,
 * and `drop` or `dropAt` makes one attempt to buy. Reading the sounds with `heard` also clears
 * them, so tests call it just to discard what came before. The waits are part of what is checked:
 * they fall before, during or after greetings, shakes and praise, so changing those lengths can
 * fail a test here. Each test has a Player of its own.
 */
#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "pages/recipes/Recipes.h"
#include "playthrough/Player.h"
#include "shell/DottedWay.h"
#include "shell/Wanted.h"
#include "support/WayHead.h"

namespace tovila {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The asks and the shelf goods that stand out, by the names of what holds them.
void collectStandingOut(const Node& node, std::vector<std::string>& out) {
  // Searches the whole tree depth first. The glowing clips share the names wish and wanted, so the
  // name of the node around them is recorded, and a clip that exists but is not playing does not
  // count.
  for (const auto& child : node.children()) {
    const auto* clip = dynamic_cast<const Clip*>(child.get());
    if (clip && (clip->name == "wish" || clip->name == "wanted") && clip->playing())
      out.push_back(node.name);
    collectStandingOut(*child, out);
  }
}

class Shopping : public testing::Test {
 protected:
  // Passing through the menu makes the page be left and entered anew, even when it is the one
  // already showing. The default stay outlasts the openings of the pages that are visited with it.
  void visit(const std::string& label, Millis stay = 7s) {
    player.root().gotoAndStop("menupage");
    player.root().gotoAndStop(label);
    player.wait(stay);
  }

  Clip& clip(std::string_view path) const { return player.screen().clip(path); }
  int frame(std::string_view path) const { return clip(path).currentFrame(); }
  // Frame 1 shows the good in its place and frame 2 the gap it leaves, so being visible is not
  // enough.
  bool onShelf(std::string_view good) const { return clip(good).visible && frame(good) == 1; }

  // Both return the sounds of the release alone.
  std::vector<std::string> drop(std::string_view good) {
    // The container has another name in each shop, so its hit area is looked up at any depth by
    // the name they share.
    return dropAt(good, player.screen().findDeep("hitMc")->stageBounds().centre());
  }
  std::vector<std::string> dropAt(std::string_view good, Point place) {
    player.pressOn(clip(good));
    player.jumpTo(place);
    // Throws away the sounds of pressing and carrying, which would otherwise be returned with
    // those of the release.
    heard();
    player.release();
    return heard();
  }

  std::vector<std::string> standingOut() const {
    std::vector<std::string> out;
    collectStandingOut(player.screen(), out);
    return out;
  }

  // The sounds since the last call.
  std::vector<std::string> heard() {
    std::vector<std::string> names;
    // The exchange moves the list out and leaves an empty one behind. The loop keeps the moved
    // list alive until it ends.
    for (const Sound& sound : std::exchange(player.outside().audio.started, {}))
      names.push_back(sound.name);
    return names;
  }

  Player player;
};

TEST_F(Shopping, EachKindOfShopTellsRightFromWrongFromMissed) {
  // `picture` is the good as it appears in the container once bought, and `refusal` the clip that
  // plays when a wrong good is dropped there. Only page5 makes a sound when a good is let go
  // outside the container.
  struct Case {
    const char *label, *right, *picture, *wrong, *refusal;
    std::vector<std::string> missSounds;
  };
  const Case cases[] = {
      {"page5", "toolM8", "basketMc/thing8", "toolM9", "wrongAnim", {"wrong"}},
      {"page10", "Jt3", "basketMc1/thingE1", "Jt2", "basketMc1/wrongAnim", {}},
      {"page19", "thib2", "trollyMz1/itmz6", "thib1", "trollyMz1/wrongAnim", {}},
  };
  for (const Case& shop : cases) {
    SCOPED_TRACE(shop.label);
    visit(shop.label);

    // The miss and the wrong good come before the right one, because a bought good can no longer
    // be picked up for another try.
    EXPECT_EQ(dropAt(shop.right, {900, 300}), shop.missSounds);
    EXPECT_TRUE(onShelf(shop.right));
    EXPECT_FALSE(clip(shop.refusal).playing());

    EXPECT_THAT(drop(shop.wrong), ElementsAre("wrong"));
    EXPECT_TRUE(onShelf(shop.wrong));
    EXPECT_TRUE(clip(shop.refusal).playing());
    EXPECT_FALSE(clip(shop.picture).visible);
    // Maps the picture's own origin to the stage, so a movement of any node around it shows up.
    // This works although the picture is still hidden at this point.
    const auto loadX = [&] { return clip(shop.picture).toStage().apply(Point{}).x; };
    const double atRest = loadX();
    player.wait(100ms);
    EXPECT_NE(loadX(), atRest) << "the container shakes";
    // The shake has to end where it began. An offset left over from it would add up with every
    // refusal.
    player.wait(1s);
    EXPECT_NEAR(loadX(), atRest, 0.01);

    EXPECT_THAT(drop(shop.right), ElementsAre("winner"));
    EXPECT_TRUE(clip(shop.picture).visible);
    EXPECT_FALSE(player.spotOn(clip(shop.right)));
    EXPECT_TRUE(player.root().dragMc.idle());
  }
}

// The good asked for stands out on the list or in the bubble and on its shelf alike, from when the
// ask begins, and nothing does while a good is in the hand, so that the arrow is the only cue.
TEST_F(Shopping, TheGoodAskedForStandsOutInTheAskAndOnItsShelfAlike) {
  visit("page6");
  EXPECT_THAT(standingOut(), UnorderedElementsAre("nn1", "toolS1"));
  player.pressOn(clip("toolS1"));
  EXPECT_THAT(standingOut(), IsEmpty());
  player.jumpTo({900, 300});
  player.release();
  EXPECT_THAT(standingOut(), UnorderedElementsAre("nn1", "toolS1")) << "missed";
  // Goods on a list may be bought in any order, but buying the fourth leaves the first one asked
  // for.
  drop("toolS4");
  EXPECT_THAT(standingOut(), UnorderedElementsAre("nn1", "toolS1")) << "bought out of turn";
  drop("toolS1");
  EXPECT_THAT(standingOut(), UnorderedElementsAre("nn2", "toolS2"));

  // The ask on this page begins between 4.5 and 5 seconds after entry, and the two checks stand on
  // either side of that moment.
  visit("page19", 4500ms);
  EXPECT_THAT(standingOut(), IsEmpty()) << "while the opening thought goes";
  player.wait(500ms);
  EXPECT_THAT(standingOut(), UnorderedElementsAre("ttr1", "thib10"));

  visit("page9");
  EXPECT_THAT(standingOut(), UnorderedElementsAre("drmG1", "Jc2"));
  drop("Jc2");
  EXPECT_THAT(standingOut(), IsEmpty());
  // After a wish is met nothing stands out until the next one begins, which takes up to a second
  // here. After the third wish the praise comes in between, and the wait is longer.
  player.wait(1s);
  EXPECT_THAT(standingOut(), UnorderedElementsAre("drmG1", "Je2"));
  drop("Je2");
  player.wait(1s);
  drop("Jj2");
  player.wait(1s);
  ASSERT_EQ(frame("drmG1"), 3);
  EXPECT_THAT(standingOut(), IsEmpty()) << "during the praise";
  player.wait(3s);
  EXPECT_THAT(standingOut(), UnorderedElementsAre("drmG1", "Jm2"));
}

// While the hand is empty, a dotted way runs from the good asked for to the container, and its head
// is where the good goes in; it gives way to the arrow once a good is in the hand. On a crowded
// shelf it sets out on the good itself and keeps off the goods beside it, so as not to seem to
// name one of them.
TEST_F(Shopping, TheWayRunsFromTheGoodAskedForIntoTheContainer) {
  for (const auto& [label, good, shop] : {std::tuple("page6", "toolS1", doughnutsShop().shop),
                                          {"page9", "Jc2", cheesecakeShop()},
                                          {"page19", "thib10", trifleShop().shop}}) {
    SCOPED_TRACE(label);
    visit(label);
    const Node* way = player.shown(DottedWay::kName);
    ASSERT_NE(way, nullptr);
    const Node* head = wayHead(*way);
    ASSERT_NE(head, nullptr) << "the way ends in its head";
    const std::vector<Point> beads = wayBeads(*way);
    ASSERT_FALSE(beads.empty());
    EXPECT_TRUE(unlit(clip(good)).contains(beads.front())) << "its first bead lies on the good";
    for (const GoodsGroup& group : shop.shelves)
      for (int member = 1; member <= group.count; ++member) {
        const std::string other = group.prefix + std::to_string(member);
        const Rect beside = unlit(clip(other));
        // Only goods within 20 units of the one asked for are tested. The way may pass over goods
        // that stand farther off.
        if (other == good || !beside.overlaps(unlit(clip(good)).grown(20))) continue;
        for (const Point bead : beads) EXPECT_FALSE(beside.contains(bead)) << "over " << other;
      }
    // Taken before the press, because the way is no longer shown once the good is in the hand.
    const Point tip = head->toStage().apply(Point{});

    player.pressOn(clip(good));
    EXPECT_EQ(player.shown(DottedWay::kName), nullptr) << "the arrow alone shows the way on";
    player.jumpTo({900, 300});
    player.release();
    EXPECT_NE(player.shown(DottedWay::kName), nullptr) << "a miss asks again";
    // Dropping the good exactly at the tip and hearing the winning sound shows that the head lies
    // inside the area that accepts goods.
    EXPECT_THAT(dropAt(good, tip), ElementsAre("winner")) << "the way's head is in the container";
  }
}

TEST_F(Shopping, EveryGoodCanBeReachedAndIsLargeEnoughToPress) {
  for (const auto& [label, goods] : {std::pair("page5", 21),
                                     {"page6", 21},
                                     {"page9", 78},
                                     {"page10", 78},
                                     {"page19", 18},
                                     {"page20", 17}}) {
    visit(label);
    // Holds the frames of the dragged clip, which differ from good to good. A good hit by several
    // grid points therefore counts once, and the size of the set is the number of goods reached.
    std::set<int> carried;
    // Presses on a grid with steps of 64 units. A good that offers at least 64 by 64 free units
    // inside the scanned area is sure to be hit, while a smaller or covered one may slip between
    // the points and make the count fall short.
    for (int y = 56; y < kStageHeight; y += 64) {
      const int right = y < 100 ? 880 : kStageWidth;  // short of the corner buttons
      for (int x = 300; x < right; x += 64) {
        player.jumpTo(Point(x, y));
        player.press();
        if (!player.root().dragMc.idle()) carried.insert(player.root().dragMc.frame());
        player.jumpTo({1200, 700});
        player.release();
      }
    }
    EXPECT_EQ(std::ssize(carried), goods) << label;
  }
}

TEST_F(Shopping, TakingAGoodCutsARefusalShortSoThatTheArrowIsTheOnlyCue) {
  for (const auto& [label, wrong, right, refusal] :
       {std::tuple("page5", "toolM9", "toolM8", "wrongAnim"),
        {"page10", "Jt2", "Jt3", "basketMc1/wrongAnim"}}) {
    SCOPED_TRACE(label);
    visit(label);
    drop(wrong);
    ASSERT_TRUE(clip(refusal).playing());
    player.pressOn(clip(right));
    EXPECT_FALSE(clip(refusal).playing());
    // Stopping is not enough: the clip must also be back at its first frame, or the refusal would
    // stay frozen halfway.
    EXPECT_EQ(frame(refusal), 1);
    player.release();
  }
}

// A child searches the shelves for the good in the bubble: each one stands whole on the stage and
// apart from every other, on its shelf and with a gap taken out of it.
TEST_F(Shopping, EveryGoodStandsWholeAndApartOnItsShelf) {
  for (const auto& [label, shop] : {std::pair("page5", layerCakeShop().shop),
                                    {"page6", doughnutsShop().shop},
                                    {"page9", cheesecakeShop()},
                                    {"page10", brownieShop()},
                                    {"page19", trifleShop().shop},
                                    {"page20", iceCreamCakeShop().shop}}) {
    visit(label);
    std::vector<std::pair<std::string, Rect>> goods;
    for (const GoodsGroup& group : shop.shelves)
      for (int member = 1; member <= group.count; ++member) {
        const std::string name = group.prefix + std::to_string(member);
        Clip& good = clip(name);
        // The halo of the good asked for may reach over its neighbours.
        good.clip("wanted").gotoAndStop(1);
        // Joins the bounds of the good and of its gap, because both are seen during play and
        // either may be the larger. The clip is put back to frame 1 afterwards.
        Rect bounds = good.drawnBounds();
        good.gotoAndStop(2);
        bounds = bounds.united(good.drawnBounds());
        good.gotoAndStop(1);
        // Their rims round off the corners of the box.
        goods.emplace_back(name, bounds.grown(-1));
      }
    // Compares each pair once, so 78 goods take 78 * 77 / 2 = 3,003 comparisons. As every box was
    // shrunk by 1 on each side, neighbours whose boxes overlap by less than 2 units still pass,
    // and so does a good that sticks out of the stage by 1.
    for (auto one = goods.begin(); one != goods.end(); ++one) {
      const Rect& bounds = one->second;
      EXPECT_TRUE(bounds.x >= 0 && bounds.y >= 0 && bounds.right() <= kStageWidth &&
                  bounds.bottom() <= kStageHeight)
          << label << " " << one->first;
      for (auto other = one + 1; other != goods.end(); ++other)
        EXPECT_FALSE(one->second.overlaps(other->second))
            << label << " " << one->first << " " << other->first;
    }
  }
}

TEST_F(Shopping, AWishIsMetOnlyInItsTurnAndOnlyOnce) {
  // Two seconds in, the greeting is still running, so even the good that will be asked for first
  // is refused. Four seconds later the same good wins.
  visit("page9", 2s);
  EXPECT_THAT(drop("Jc2"), ElementsAre("wrong")) << "during the greeting";
  player.wait(4s);
  EXPECT_THAT(drop("Jc2"), ElementsAre("winner"));
  EXPECT_THAT(drop("Je2"), ElementsAre("wrong")) << "before it is asked for";
  // The next wish is given time to begin before the bubble is looked at. A late end of the
  // previous wish's zoom could otherwise hide the new one.
  player.wait(2s);
  EXPECT_TRUE(clip("drmG1").visible) << "the next wish began while the last was zooming out";
  drop("Je2");
  player.wait(1s);
  drop("Jj2");
  player.wait(1s);
  EXPECT_EQ(frame("ModelA1"), 2);
  EXPECT_THAT(drop("Jm2"), ElementsAre("wrong")) << "during the praise";
  player.wait(3s);
  EXPECT_THAT(drop("Jm2"), ElementsAre("winner"));
  player.wait(1s);
  EXPECT_THAT(drop("itemW6"), ElementsAre("winner"));
  // A good from the crate can be picked up again after it was bought, unlike one from a shelf, so
  // the refusal has to come from the wish and not from the press.
  EXPECT_THAT(drop("itemW6"), ElementsAre("wrong")) << "a second helping from the crate";
}

TEST_F(Shopping, EverySecondGoodOfAListIsPraisedAndANewVisitCountsAfresh) {
  visit("page6");
  // One purchase on an earlier visit. If it still counted, the first good below would be the
  // second one and bring a praise bubble at once.
  drop("toolS3");
  visit("page6");
  EXPECT_TRUE(onShelf("toolS3"));

  std::vector<int> bubbles;
  // Looping over a std::string leaves out the terminating null, which a loop over the bare literal
  // would take for a ninth good. The digits jump about the list on purpose of the check that order
  // does not matter.
  for (const char good : std::string("91827364")) {
    drop(std::string("toolS") + good);
    EXPECT_EQ(frame(std::string("ingredientsClip1/nn") + good), 2);
    player.wait(1600ms);
    bubbles.push_back(frame("drmMc1"));
  }
  // Frame 1 is the bubble at rest. It is seen after the first, third, fifth and seventh purchase,
  // and a different praise follows each even one.
  EXPECT_THAT(bubbles, ElementsAre(1, 3, 1, 5, 1, 6, 1, 7));
}

TEST_F(Shopping, TheTrolleyIsPraisedTwiceAndOnlyOneShopCutsTheLastPraiseShort) {
  struct Case {
    const char *label, *bubble, *finalBubble;
    std::vector<std::string> goods;
    int lastFrame;
  };
  const Case cases[] = {
      {"page19",
       "dreamV1",
       "dreamV2",
       {"thib2", "thib7", "thib10", "thib12", "thib15", "thib16"},
       8},
      {"page20",
       "dreamV3",
       "dreamV4",
       {"thic4", "thic8", "thic9", "thic13", "thic14", "thic16"},
       7},
  };
  for (const Case& shop : cases) {
    SCOPED_TRACE(shop.label);
    visit(shop.label);
    // Counts the sounds of the 700 ms after each drop. The winning sound is not among them,
    // because `drop` has already taken it out of the list.
    std::vector<int> pops;
    for (const std::string& good : shop.goods) {
      EXPECT_FALSE(clip(shop.finalBubble).visible);
      drop(good);
      player.wait(700ms);
      pops.push_back(static_cast<int>(heard().size()));
      // Lets the first praise run out before the third good. Sounds made during this wait are
      // discarded by the next drop and do not reach the counts.
      if (pops.size() == 2) player.wait(3s);
    }
    EXPECT_THAT(pops, ElementsAre(0, 1, 0, 1, 0, 2));
    EXPECT_EQ(frame(shop.bubble), shop.lastFrame);
    EXPECT_TRUE(clip(shop.finalBubble).visible);
  }
}

TEST_F(Shopping, ShelvesAnswerAnEmptyHandButNotOneThatCarries) {
  visit("page9");
  heard();
  // The spot is a point where the good can really be pressed, which its centre need not be.
  player.jumpTo(*player.spotOn(clip("Jk3")));
  EXPECT_THAT(heard(), ElementsAre("btn"));
  player.press();
  heard();
  // Glides and does not jump, so that the pointer passes over the goods on its way. The sounds of
  // the press were cleared just before.
  player.glideTo({100, 300});
  EXPECT_THAT(heard(), testing::IsEmpty());
}

// The arrow into the basket shows while a good is carried; over the basket it rides up so that
// its tip stays clear of the good, and it comes down again once the good is let go.
TEST_F(Shopping, TheBasketArrowStaysOverTheCarriedGood) {
  visit("page5");
  Node& arrow = *player.screen().findDeep("arrow");
  Node& rider = *arrow.children().front();
  ASSERT_TRUE(rider.ridesOverCarried);
  player.pressOn(clip("toolM8"));
  ASSERT_TRUE(arrow.visible);
  // Puts the good 60 units below the arrow's centre, close enough for the arrow to have to make
  // way.
  player.jumpTo(arrow.stageBounds().centre() + Point{0, 60});
  player.wait(500ms);
  const double top = player.root().dragMc.clip().drawnBounds().y;
  const double tip = rider.toStage().apply(Point{}).y;
  // Stage y grows downwards, so a smaller value is higher up. The tip must be above the good's
  // upper edge, but by less than 30 units.
  EXPECT_LT(tip, top);
  EXPECT_GT(tip, top - 30);
  player.release();
  EXPECT_EQ(rider.y, 0);
}

TEST_F(Shopping, TheMenuButtonCallsOffTheKitchen) {
  visit("page5");
  for (const char good : std::string("12345678")) drop(std::string("toolM") + good);
  player.wait(1s);
  player.tap("menuBut1");
  // Together with the second before the tap this makes 5 seconds. Left alone, the page would have
  // moved on to page1 about 3.5 seconds after the last good, as the test of the held good shows.
  player.wait(4s);
  EXPECT_EQ(player.root().currentLabel(), "menupage");
}

TEST_F(Shopping, AGoodBoughtDuringTheIntroCannotBeBoughtAgain) {
  visit("page20", 2s);
  EXPECT_THAT(drop("thic4"), ElementsAre("winner"));
  // By now the intro is over, and its end must not put the good back on the shelf.
  player.wait(4s);
  EXPECT_FALSE(player.spotOn(clip("thic4")));
}

TEST_F(Shopping, AGoodStillHeldAtTheEndStaysOutOfTheKitchen) {
  visit("page5");
  for (const char good : std::string("12345678")) drop(std::string("toolM") + good);
  // An extra good, not one of the eight that complete the list, is kept in the hand while the page
  // waits to move on. The change falls within the last 100 ms of waiting.
  player.pressOn(clip("toolM9"));
  player.wait(3500ms);
  ASSERT_EQ(player.root().currentLabel(), "page5");
  ASSERT_FALSE(player.root().dragMc.idle());
  player.wait(100ms);

  EXPECT_EQ(player.root().currentLabel(), "page1");
  // The change of page has to let go on all sides: the carried clip, the pointer's drag and the
  // hidden cursor. Any of them left over would follow the player into the kitchen.
  EXPECT_TRUE(player.root().dragMc.idle());
  EXPECT_EQ(player.stage().pointer().dragged(), nullptr);
  EXPECT_NE(player.stage().pointer().cursor(), Cursor::Hidden);
}

}  // namespace
}  // namespace tovila
