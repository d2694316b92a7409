// What the playthrough does not try: counts, delays, misses, and leaving in the middle of things.
#include <gmock/gmock.h>

#include <cmath>

#include "playthrough/screens/Restaurants.h"
#include "shell/DottedWay.h"
#include "shell/Lift.h"
#include "shell/TapCue.h"
#include "support/WayHead.h"

namespace tovila {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kNowhere{640, 150};

class Restaurant : public testing::Test {
 protected:
  explicit Restaurant(const PlayOptions& options = {}) : player(options) {}

  void startAt(const std::string& stage, const std::string& screen = "page21") {
    player.root().gotoAndStop("menupage");
    player.root().progress.mainlevelvar = stage;
    player.root().gotoAndStop(screen);
  }

  Clip& clip(std::string_view path) const { return player.screen().clip(path); }
  int frame(std::string_view path) const { return clip(path).currentFrame(); }
  Point middle(std::string_view path) const {
    return player.screen().child(path).stageBounds().centre();
  }
  Node* carried() const { return player.stage().pointer().dragged(); }
  MemoryAudio& audio() { return player.outside().audio; }

  void moves(int count) {
    for (int i = 0; i < count; ++i) makeRestaurantMove(player);
  }
  Node& offered(std::string_view path) {
    Node& item = player.waitFor(path);
    player.waitUntil("it to be offered", [&] { return item.buttonMode; });
    return item;
  }
  void pick(std::string_view path) { player.pressOn(offered(path)); }
  void dropAt(Point place) {
    player.jumpTo(place);
    player.press();
    player.release();
  }
  void ticks(int count) {
    for (int i = 0; i < count; ++i) player.wait(player.stage().untilNextTick());
  }
  void reachTheHold() {
    startAt("bg3");
    moves(8);
    player.wait(200ms);
    ASSERT_EQ(frame("bowl"), 280);
  }

  Player player;
};

TEST_F(Restaurant, TheShelvesOpenOnceTheOrderHasPoppedIn) {
  startAt("bg1");
  player.wait(3450ms);
  EXPECT_FALSE(clip("it1").buttonMode);
  player.wait(300ms);
  EXPECT_TRUE(clip("it1").buttonMode);
  EXPECT_EQ(audio().timesStarted("dreeupsud1"), 6);
}

TEST_F(Restaurant, EachLineOfTheOrderTakesOneGoodOfItsRange) {
  struct Case {
    const char* good;
    bool overBucket;
    int ticks;  // the line, or 0 if the good is refused
  };
  startAt("bg1");
  int refusals = 0;
  for (const auto& [good, overBucket, line] : {Case{"it16", true, 6},
                                               {"it17", true, 0},
                                               {"it4", false, 0},
                                               {"it4", true, 1},
                                               {"it1", true, 0},
                                               {"it5", true, 2}}) {
    SCOPED_TRACE(good);
    const Point shelf = clip(good).position();
    const auto& neighbours = clip(good).parent()->children();
    const auto stacking = [&] {
      return std::ranges::find(neighbours, &clip(good), &std::shared_ptr<Node>::get) -
             neighbours.begin();
    };
    const auto depth = stacking();
    pick(good);
    dropAt(overBucket ? middle("bucket/hitMc") : kNowhere);
    EXPECT_FALSE(carried());
    EXPECT_EQ(clip(good).visible, line == 0);
    EXPECT_EQ(clip("bucket/wrongAnim").playing(), overBucket && line == 0);
    EXPECT_EQ(audio().timesStarted("wrong"), refusals += line == 0);
    if (line == 0) {
      EXPECT_EQ(clip(good).position(), shelf);
      EXPECT_EQ(stacking(), depth);
    } else {
      EXPECT_EQ(frame("panel/panel" + std::to_string(line)), 2);
    }
    player.wait(1s);
  }
}

// The line shows its good in a small trolley, the goods it takes glow, and the dotted way sets out
// from one of them.
TEST_F(Restaurant, TheFirstLineStillOpenStandsOutWithItsGoodsUntilAGoodIsInTheHand) {
  startAt("bg1");
  player.wait(3800ms);
  const auto outstanding = [&] {
    std::vector<std::string> out;
    for (const char* path : {"panel/panel1/picture", "panel/panel2/picture", "panel/panel3/picture",
                             "it1/wanted", "it4/wanted", "it5/wanted", "it7/wanted"})
      if (player.screen().clip(path).playing()) out.emplace_back(path);
    return out;
  };
  // Which good the dotted way sets out from.
  const auto wayFrom = [&]() -> std::string {
    const Node* way = player.shown(DottedWay::kName);
    if (!way) return "";
    for (const char* good : {"it1", "it2", "it3", "it4", "it7", "it8", "it9"})
      if (clip(good).child("picture").drawnBounds().contains(way->toStage().apply(Point{})))
        return good;
    return "elsewhere";
  };
  EXPECT_THAT(outstanding(), ElementsAre("panel/panel1/picture", "it1/wanted", "it4/wanted"));
  EXPECT_EQ(wayFrom(), "it4") << "of the goods alike, the one nearest the trolley";
  pick("it5");
  EXPECT_THAT(outstanding(), IsEmpty()) << "the arrow into the trolley is the only cue";
  EXPECT_EQ(wayFrom(), "");
  dropAt(middle("bucket/hitMc"));
  EXPECT_THAT(outstanding(), ElementsAre("panel/panel1/picture", "it1/wanted", "it4/wanted"));
  EXPECT_EQ(wayFrom(), "it4");
  pick("it4");
  dropAt(middle("bucket/hitMc"));
  EXPECT_THAT(outstanding(), ElementsAre("panel/panel3/picture", "it7/wanted"));
  EXPECT_EQ(wayFrom(), "it8");
}

TEST_F(Restaurant, AProductMustBeScannedBeforeItIsPacked) {
  startAt("bg2");
  pick("objecth");
  dropAt(middle("bucket"));
  EXPECT_TRUE(carried());
  dropAt(middle("place/hitMc"));
  pick("objecth");
  EXPECT_TRUE(clip("monitor").visible);
  EXPECT_EQ(frame("monitor"), 2);
  dropAt(middle("place/hitMc"));
  EXPECT_TRUE(carried());
  dropAt(middle("bucket"));
  EXPECT_TRUE(clip("bucket/item1").visible);
  EXPECT_FALSE(clip("monitor").visible);
}

// A glow means "take this", as on the shelves: the product glows while it waits, on the belt and on
// the scanner, and not while it is in the hand or scanned.
TEST_F(Restaurant, AProductGlowsOnlyWhileItWaitsToBeTaken) {
  startAt("bg2");
  const auto glowing = [&] { return clip("objecth/wanted").playing(); };
  const auto offered = [&] { return clip("objecth").buttonMode; };
  player.waitUntil("the product to be offered", offered);
  EXPECT_TRUE(glowing()) << "on the belt";
  pick("objecth");
  EXPECT_FALSE(glowing()) << "in the hand";
  dropAt(middle("place/hitMc"));
  EXPECT_FALSE(glowing()) << "while it is scanned";
  player.waitUntil("the product to be offered again", offered);
  EXPECT_TRUE(glowing()) << "on the scanner";
  pick("objecth");
  EXPECT_FALSE(glowing()) << "on its way to the bucket";
}

TEST_F(Restaurant, TheArrowOverAScannedProductReachesDownOntoIt) {
  startAt("bg2");
  pick("objecth");
  // The arrow over the scanner rides up over the product as it comes, and is hidden at the scan.
  for (int step = 1; step <= 10; ++step) {
    player.jumpTo(player.stage().pointer().position() * (1 - step / 10.0) +
                  middle("place/hitMc") * (step / 10.0));
    ticks(1);
  }
  player.press();
  player.release();
  ASSERT_FALSE(carried());
  player.waitUntil("the product to be offered again", [&] { return clip("objecth").buttonMode; });
  const Node& arrow = *player.screen().child("hand_mc/tip").children().front();
  ASSERT_TRUE(arrow.ridesOverCarried);
  EXPECT_EQ(arrow.y, 0);
}

TEST_F(Restaurant, TheArrowOverAPacketHeldUpOverThePanReachesDownToItsRim) {
  startAt("bg6", "page22");
  for (int move = 0; move < 12 && !clip("item6").buttonMode; ++move) moves(1);
  pick("item6");
  ASSERT_TRUE(carried());
  const auto stageY = [&](std::string_view path) {
    return player.screen().child(path).toStage().apply(Point{}).y;
  };
  EXPECT_LT(stageY("hand_mc"), stageY("bowl") - 150);
  EXPECT_NEAR(stageY("hand_mc/tip"), stageY("bowl/rim"), 1);
}

TEST_F(Restaurant, TheSpoonCoversTheSameGroundEmptyOrFull) {
  startAt("bg7", "page22");
  Clip& spoon = clip("item2");
  const auto ground = [&](int frame) {
    spoon.gotoAndStop(frame);
    const Rect bounds = spoon.boundsUnder(Matrix{});
    return std::tuple(std::round(bounds.x), std::round(bounds.y), std::round(bounds.width),
                      std::round(bounds.height));
  };
  EXPECT_EQ(ground(1), ground(2));
}

// The arrow over the bill in the hand points at the customer's held-out hand, clear of her face
// and of the basket below.
TEST_F(Restaurant, OnlyTheCustomerTakesTheBill) {
  startAt("bg2");
  moves(12);
  pick("objecth");
  ASSERT_EQ(frame("objecth"), 7);
  const Node& arrow = player.screen().child("hand_mc/tip");
  const Point tip = arrow.toStage().apply(Point{});
  const Point hand = player.screen().child("ModelF1/spot").toStage().apply(Point{});
  EXPECT_LT(std::hypot(tip.x - hand.x, tip.y - hand.y), 10);
  const Rect face = DottedWay::headOf(*player.screen().findDeep("cook"));
  EXPECT_FALSE(arrow.drawnBounds().overlaps(face));
  for (const char* elsewhere : {"bucket/hitMc", "bucket", "place/hitMc"}) {
    SCOPED_TRACE(elsewhere);
    dropAt(middle(elsewhere));
    EXPECT_TRUE(carried());
  }
  dropAt(clip("ModelF1").position());
  EXPECT_FALSE(carried());
  EXPECT_TRUE(clip("dreamV2").visible);
}

// Until what is offered is in the hand, a dotted way leads from it, or from the piece of it that
// is ringed, to where it is taken; on a zoomed-in screen too, where it is laid in the stage's own
// units.
TEST_F(Restaurant, AnOfferShowsTheWayUntilTheThingIsInTheHand) {
  struct Case {
    const char* stage;
    int moves;
    const char* item;
  };
  for (const Case& offer :
       {Case{"bg6", 12, "item3"}, Case{"bg4", 0, "item1"}, Case{"bg9", 0, "item1"}}) {
    SCOPED_TRACE(offer.stage);
    startAt(offer.stage);
    moves(offer.moves);
    Node& item = offered(offer.item);
    const Node* way = player.shown(DottedWay::kName);
    ASSERT_NE(way, nullptr);
    const Node* head = wayHead(*way);
    ASSERT_NE(head, nullptr) << "the way ends in its head";
    const Node* spot = item.find("spot");
    const Rect from = spot ? DottedWay::around(spot->toStage().apply(Point{})) : item.drawnBounds();
    EXPECT_TRUE(from.grown(1).contains(way->toStage().apply(Point{})))
        << "the way sets out from the thing";
    const Point tip = head->toStage().apply(Point{});

    player.pressOn(item);
    EXPECT_EQ(player.shown(DottedWay::kName), nullptr) << "the hint alone shows the way on";
    dropAt(tip);
    EXPECT_FALSE(carried()) << "the way's head is where the thing is taken";
  }
}

// What is offered is ringed with light, as a shop's wanted good, until it is in the hand; a
// container that marks the piece to take is not, as the hint rings that piece.
TEST_F(Restaurant, WhatIsToBeTakenIsRingedUntilItIsInTheHand) {
  struct Case {
    const char* stage;
    int moves;
    const char* item;
    bool ringed;
  };
  for (const Case& offer : {Case{"bg6", 12, "item3", true}, Case{"bg9", 0, "item1", false},
                            Case{"bg4", 0, "item1", true}}) {
    SCOPED_TRACE(offer.stage);
    startAt(offer.stage);
    moves(offer.moves);
    Node& item = offered(offer.item);
    ASSERT_EQ(item.find("spot") == nullptr, offer.ringed);
    EXPECT_EQ(item.filters && item.filters->glow, offer.ringed);
    player.pressOn(item);
    ASSERT_TRUE(carried());
    EXPECT_FALSE(item.filters && item.filters->glow);
    player.release();
  }
}

// Where one thing takes what is carried, the way's head lies on it, not short of it in the air: the
// customer's hand that takes the bill, the mouth of the cup among the sticks where the
// marshmallows heap.
TEST_F(Restaurant, TheWayEndsOnWhatTakesTheThing) {
  struct Case {
    const char* stage;
    int moves;
    const char* item;
    const char* taker;
  };
  for (const Case& offer :
       {Case{"bg2", 12, "objecth", "ModelF1/spot"}, Case{"bg11", 1, "item2", "bowl/spot"}}) {
    SCOPED_TRACE(offer.stage);
    startAt(offer.stage);
    moves(offer.moves);
    offered(offer.item);
    const Node* way = player.shown(DottedWay::kName);
    ASSERT_NE(way, nullptr);
    const Point tip = wayHead(*way)->toStage().apply(Point{});
    const Point taker = player.screen().child(offer.taker).toStage().apply(Point{});
    EXPECT_LT(std::hypot(tip.x - taker.x, tip.y - taker.y), 30);
  }
}

// The cook stands between the pops and the fridge: over her apron, the way would seem to end on
// her, so it keeps below her, over the counter.
TEST_F(Restaurant, TheWayKeepsClearOfTheCookOverTheCounter) {
  startAt("bg10");
  moves(1);
  offered("item1");
  const Node* way = player.shown(DottedWay::kName);
  ASSERT_NE(way, nullptr);
  const std::vector<Point> beads = wayBeads(*way);
  ASSERT_FALSE(beads.empty());
  const Rect cook = DottedWay::bustOf(*player.screen().findDeep("cook"));
  for (const Point bead : beads) EXPECT_FALSE(cook.contains(bead)) << bead.x << ", " << bead.y;
}

// The oven's door waits for a tap, and then the dish beside it to be carried in: the arrow shows
// the tap, on the door itself, and is plain again once the dish is offered.
TEST_F(Restaurant, TheArrowShowsATapOnlyWhileATapIsAwaited) {
  startAt("bg5");
  player.waitUntil("the door to wait for a tap", [&] { return clip("ovan/hit").buttonMode; });
  const Node* cue = player.shown(tapCue::kName);
  ASSERT_NE(cue, nullptr);
  EXPECT_TRUE(clip("ovan/hit").stageBounds().contains(cue->toStage().apply(Point{})));
  EXPECT_EQ(player.shown("hand_mc/ring"), nullptr) << "the tap's strokes mark the spot alone";

  moves(1);
  player.waitUntil("the dish to be offered", [&] { return clip("item1").buttonMode; });
  EXPECT_EQ(player.shown(tapCue::kName), nullptr);
  EXPECT_NE(player.shown(DottedWay::kName), nullptr);
}

TEST_F(Restaurant, AMissedItemStaysOnThePointerButLetsTheMenuButtonBePressed) {
  startAt("bg4");
  pick("item1");
  dropAt(kNowhere);
  EXPECT_EQ(carried(), &clip("item1"));
  player.tapAt(middle("corner/menuBut"));
  EXPECT_EQ(player.root().currentLabel(), "menupage");
  EXPECT_FALSE(carried());
}

TEST_F(Restaurant, ACarriedItemIsDroppedAlsoWhereThePointerIsNotOnItsArt) {
  startAt("bg4");
  pick("item1");
  for (const auto& part : carried()->children()) part->x += 200;
  player.jumpTo(middle("bowl"));
  ASSERT_NE(&player.stage().pointer().targetAt(middle("bowl")), carried());
  player.release();
  EXPECT_TRUE(clip("bowl").playing());
}

TEST_F(Restaurant, TheMixerRunsOnlyWhileThePointerIsDown) {
  reachTheHold();
  player.jumpTo(kNowhere);
  player.press();
  ticks(40);
  EXPECT_THAT(audio().loops(), ElementsAre("Mixer"));
  player.release();
  ticks(10);
  EXPECT_THAT(audio().loops(), IsEmpty());
  EXPECT_EQ(frame("bowl"), 320);

  player.press();
  ticks(56);
  EXPECT_TRUE(clip("hint").visible);
  ticks(1);
  EXPECT_FALSE(clip("hint").visible);
  EXPECT_THAT(audio().loops(), IsEmpty());
  player.wait(1500ms);
  EXPECT_EQ(restaurantStage(player), "bg4");
}

TEST_F(Restaurant, NothingOfAGameGoesOnAfterItsMenuButton) {
  reachTheHold();
  player.tap("corner/menuBut");
  EXPECT_EQ(audio().timesStarted("Mixer"), 0);

  startAt("bg5");
  moves(4);
  player.wait(500ms);
  EXPECT_THAT(audio().loops(), ElementsAre("ovanrun"));
  player.tap("corner/menuBut");
  EXPECT_THAT(audio().loops(), IsEmpty());

  // With the advert break already due.
  startAt("bg7");
  moves(1);
  player.wait(2500ms);
  player.tap("corner/menuBut");
  player.wait(5s);
  EXPECT_EQ(player.root().currentLabel(), "menupage");
  EXPECT_EQ(player.root().progress.mainlevelvar, "bg1");
}

TEST_F(Restaurant, AStirCountsMovesAnywhereAndForgetsOnlyTheOddOnesWhenLetGo) {
  const auto stir = [&](int count) {
    pick("bowl");
    // While the tool works in the hand, the way alone is the cue; the finger is back on letting go.
    EXPECT_FALSE(clip("hint").visible);
    EXPECT_TRUE(clip("hint_mc").visible);
    for (int i = 0; i < count; ++i) player.jumpTo(kNowhere + Point{1.0 * i, 0});
    player.release();
    EXPECT_EQ(clip("hint").visible, clip("hint_mc").visible);
  };
  startAt("bg6");
  moves(1);
  stir(17);
  EXPECT_EQ(frame("bowl"), 28);
  stir(71);
  EXPECT_TRUE(clip("loader").visible);
  EXPECT_TRUE(clip("hint").visible);
  stir(6);
  EXPECT_FALSE(clip("loader").visible);
  EXPECT_FALSE(clip("hint").visible);
  EXPECT_EQ(frame("bowl"), 40);
}

TEST_F(Restaurant, TheScoopAndTheSticksAreTakenOnlyWhereTheyAreNeeded) {
  startAt("bg6");
  moves(3);
  player.waitUntil("the loaded scoop", [&] { return carried() != nullptr; });
  dropAt(middle("bowl") - Point{150, 0});
  EXPECT_TRUE(carried());
  moves(1);
  player.waitUntil("the empty scoop", [&] { return carried() != nullptr; });
  dropAt(middle("bowl1"));
  EXPECT_TRUE(carried());
  moves(8);

  pick("item3");
  dropAt(middle("bowl3/s3"));
  EXPECT_GT(frame("bowl3/s3"), 1);
  pick("item3");
  dropAt(middle("bowl3/s3"));
  EXPECT_TRUE(carried());

  // The close-up leaves the menu button in its corner.
  EXPECT_DOUBLE_EQ(player.screen().scaleX, 1.3);
  EXPECT_NEAR(middle("corner/menuBut").x, 1176, 2);
}

TEST_F(Restaurant, ARawDishThatMissesTheOvenGoesBackAndIsOfferedAgain) {
  startAt("bg5");
  const Point place = clip("item1").position();
  moves(1);
  pick("item1");
  dropAt(kNowhere);
  EXPECT_FALSE(carried());
  EXPECT_FALSE(clip("item1").buttonMode);
  player.wait(1100ms);
  EXPECT_EQ(clip("item1").position(), place);
  EXPECT_TRUE(clip("item1").buttonMode);
  EXPECT_EQ(frame("ovan"), 2);
}

TEST_F(Restaurant, AToppingIsCarriedAloneAndGoesToItsOwnLayer) {
  startAt("bg12");
  player.tap("panel/pann/c2");
  player.wait(600ms);
  player.tap("panel1/pann/c3");
  // As if its art were hollow, so that presses reach what lies under it.
  carried()->input = Input::None;
  player.tap("panel1/pann/c1");
  player.tap("panel/pann/c4");
  player.wait(600ms);
  dropAt(middle("cake"));
  EXPECT_EQ(frame("cake/c2"), 3);
  EXPECT_EQ(frame("cake/c4"), 7);
}

TEST_F(Restaurant, WhileAToppingIsInTheHandTheArrowPointsDownOntoTheDessert) {
  startAt("bg12");
  player.tap("panel/pann/c2");
  player.wait(600ms);
  EXPECT_FALSE(clip("hand_mc").visible);
  player.tap("panel1/pann/c3");
  ASSERT_TRUE(carried());
  const Rect cake = player.screen().child("cake").drawnBounds();
  const Point tip = player.screen().child("hand_mc/tip").toStage().apply(Point{});
  EXPECT_TRUE(clip("hand_mc").visible);
  EXPECT_NEAR(tip.x, cake.centre().x, cake.width / 4);
  EXPECT_NEAR(tip.y, cake.y, 40);
  dropAt(middle("cake"));
  EXPECT_FALSE(clip("hand_mc").visible);
}

// With the hand goes the dotted way, from the option it takes onto the dessert.
TEST_F(Restaurant, AHandShowsHowTheOptionAtTheTopIsTakenWheneverTheHandIsEmpty) {
  const auto wayFrom = [&](std::string_view option) {
    const Node* way = player.shown(DottedWay::kName);
    if (!way) return false;
    const Point tip = wayHead(*way)->toStage().apply(Point{});
    return player.screen().child(option).drawnBounds().grown(1).contains(
               way->toStage().apply(Point{})) &&
           player.screen().child("cake").drawnBounds().contains(tip);
  };
  startAt("bg12");
  EXPECT_FALSE(clip("lesson").visible);
  player.tap("panel/pann/c2");
  player.wait(600ms);
  EXPECT_TRUE(clip("lesson").visible);
  EXPECT_EQ(frame("lesson/sample"), 6);
  EXPECT_TRUE(wayFrom("panel1/pann/c1"));
  player.tap("panel1/pann/c3");
  EXPECT_FALSE(clip("lesson").visible);
  EXPECT_EQ(player.shown(DottedWay::kName), nullptr) << "the arrow alone shows the way on";
  dropAt(middle("cake"));
  EXPECT_TRUE(clip("lesson").visible);
  EXPECT_EQ(frame("lesson/sample"), 6);
  EXPECT_TRUE(wayFrom("panel1/pann/c1"));

  // Scrolled on, the strip shows its third option at the top.
  player.tap("bt2");
  player.wait(1100ms);
  player.tap("panel1/pann/c4");
  dropAt(middle("cake"));
  EXPECT_TRUE(clip("lesson").visible);
  EXPECT_EQ(frame("lesson/sample"), 8);
  EXPECT_TRUE(wayFrom("panel1/pann/c3"));
  player.tap("panel/pann/c4");
  player.wait(600ms);
  EXPECT_EQ(frame("lesson/sample"), 16);
  player.tap("showbt");
  EXPECT_FALSE(clip("lesson").visible);
  EXPECT_EQ(player.shown(DottedWay::kName), nullptr);
}

TEST_F(Restaurant, AnotherCategoryBringsTheStripBackToItsStart) {
  const auto press = [&](std::string_view button) {
    player.tap(button);
    player.wait(1100ms);
    return std::tuple(clip("panel1/pann").y, clip("panel1/bt1").alpha, clip("panel1/bt2").alpha);
  };
  const std::tuple atStart{175.0, 0.5, 1.0};
  const std::tuple atEnd{-165.0, 1.0, 0.5};
  startAt("bg12");
  EXPECT_EQ(press("panel/pann/c1"), atStart);
  EXPECT_EQ(press("bt1"), atStart);
  EXPECT_EQ(press("bt2"), atEnd);
  EXPECT_EQ(press("panel/pann/c1"), atEnd);
  EXPECT_EQ(press("panel/pann/c2"), atStart);
}

TEST_F(Restaurant, TheOptionsStripGlidesSilentlyAndItsArrowsChangeOnArrival) {
  startAt("bg12");
  player.tap("panel/pann/c1");
  player.wait(1100ms);
  const Clip& strip = clip("panel1/pann");
  const Clip& back = clip("panel1/bt1");
  const Clip& next = clip("panel1/bt2");
  const int rolls = audio().timesStarted("btn");
  player.tap("panel1/bt2");
  struct Moment {
    Millis after;
    double y, back, next;  // the strip's and the arrows' alpha
  };
  // Half way, the quadratic ease has gone three quarters of the way.
  for (const auto& [after, y, backAlpha, nextAlpha] :
       {Moment{500ms, -80, 0.5, 1}, {600ms, -165, 1, 0.5}}) {
    player.wait(after);
    EXPECT_NEAR(strip.y, y, 1);
    EXPECT_EQ(back.alpha, backAlpha);
    EXPECT_EQ(next.alpha, nextAlpha);
    EXPECT_EQ(std::tuple(back.currentFrame(), next.currentFrame()), std::tuple(1, 1));
    EXPECT_TRUE(back.buttonMode && next.buttonMode);
  }
  EXPECT_EQ(audio().timesStarted("btn"), rolls);
  player.jumpTo(middle("panel1/bt1"));
  player.wait(500ms);
  EXPECT_EQ(back.scaleX, 1);
}

TEST_F(Restaurant, TheShowButtonIsWithinReachBeforeAnyTopping) {
  for (const auto& [screen, stage] : {std::pair{"page21", "bg12"}, {"page22", "bg14"}}) {
    SCOPED_TRACE(screen);
    startAt(stage, screen);
    player.tap("showbt");
    player.wait(1100ms);
    EXPECT_EQ(frame("celebration"), 2);
    EXPECT_TRUE(player.spotOn(clip("playagain")));
  }
}

TEST_F(Restaurant, TheOvenAnswersOnlyThePressThatIsDue) {
  const auto frameAfterTapOn = [&](std::string_view part) {
    player.tapAt(middle(part));
    player.wait(200ms);
    return frame("ovan");
  };
  startAt("bg5");
  player.wait(2s);
  EXPECT_EQ(frameAfterTapOn("ovan/bowlhit"), 1);
  player.wait(400ms);
  EXPECT_EQ(frameAfterTapOn("ovan/button1"), 1);
  moves(3);
  EXPECT_EQ(frameAfterTapOn("ovan/bowlhit"), 4);
  EXPECT_GT(frameAfterTapOn("ovan/button1"), 4);
  player.wait(3s);
  EXPECT_EQ(frameAfterTapOn("ovan/bowlhit"), 66);
  EXPECT_EQ(frameAfterTapOn("ovan/button1"), 66);
  EXPECT_EQ(frame("ovan/button1"), 1);
  EXPECT_EQ(frameAfterTapOn("ovan/bowlhit"), 67);
}

TEST_F(Restaurant, ThePiesStirsTakeTheirNumberOfMoves) {
  for (const auto& [stage, count, lastFrame] :
       {std::tuple{"bg3", 50, 52}, {"bg4", 54, 33}, {"bg13", 80, 73}}) {
    SCOPED_TRACE(stage);
    startAt(stage, "page22");
    moves(2);
    pick("bowl");
    for (int i = 1; i < count; ++i) player.jumpTo(kNowhere + Point{1.0 * i, 0});
    EXPECT_TRUE(clip("loader").visible);
    player.jumpTo(kNowhere);
    EXPECT_FALSE(clip("loader").visible);
    EXPECT_EQ(frame("bowl"), lastFrame);
    player.release();
  }
}

TEST_F(Restaurant, WhatIsHeldInAStirGoesWithTheHandAsFarAsItReaches) {
  // The knives go up and down along the cuts that they make, the lemon up and down the grater.
  for (const auto& [stage, along] :
       {std::tuple{"bg4", Point{0, 1}}, {"bg13", Point{0, 1}}, {"bg3", Point{0, 1}}}) {
    SCOPED_TRACE(stage);
    startAt(stage, "page22");
    moves(2);
    pick("bowl");
    const Point pressed = player.stage().pointer().position();
    for (int i = 1; i <= 4; ++i) player.jumpTo(pressed + Point{0.0, 1.0 * (i % 2)});
    const auto heldAt = [&](double by) {
      player.jumpTo(pressed + along * by + Point{along.y, along.x} * 10);
      const Node& held = clip("bowl/inHand");
      return held.x * along.x + held.y * along.y;
    };
    EXPECT_EQ(heldAt(0), 0);
    EXPECT_GT(heldAt(30), 20);
    EXPECT_LT(heldAt(-30), -20);
    EXPECT_EQ(heldAt(400), 60);
    EXPECT_EQ(clip("bowl/inHand").position(), along * 60);
    player.release();
    EXPECT_EQ(clip("bowl/inHand").position(), Point{});
  }
}

TEST_F(Restaurant, TheYolkSpoonIsSentToWhereTheDishComesToRest) {
  startAt("bg7", "page22");
  moves(4);
  player.waitUntil("the loaded spoon", [&] { return carried() != nullptr; });
  player.wait(300ms);
  EXPECT_EQ(clip("hand_mc").x, clip("bowl1").x);
  dropAt(middle("bowl"));
  EXPECT_TRUE(carried());
}

// Taken from the counter and handed back with a yolk, it is held up by its handle alike.
TEST_F(Restaurant, TheYolkSpoonIsHeldUpByItsHandleEmptyOrFull) {
  startAt("bg7", "page22");
  moves(3);
  pick("item2");
  ASSERT_EQ(carried(), &clip("item2"));
  const double empty = carried()->held.tilt;
  EXPECT_LT(empty, Lift::kTilt);
  dropAt(middle("bowl"));
  player.waitUntil("the loaded spoon", [&] { return carried() != nullptr; });
  EXPECT_EQ(frame("item2"), 2);
  EXPECT_EQ(carried()->held.tilt, empty);
}

// Only phones have the second ad network.
class RestaurantOnAPhone : public Restaurant {
 protected:
  RestaurantOnAPhone() : Restaurant({.settings = {{"platform", "android"}}}) {}
};

TEST_F(RestaurantOnAPhone, TheShowButtonActsOnce) {
  startAt("bg12");
  player.tap("panel/pann/c1");
  player.wait(600ms);
  player.tap("panel1/pann/c1");
  dropAt(middle("cake"));
  player.jumpTo(*player.spotOn(player.waitFor("showbt")));
  audio().started.clear();
  player.press();
  player.release();
  // The interstitial lies in the pointer's way by now.
  Event again{.type = event::kDown};
  clip("showbt").bubble(again);
  clip("panel1/pann/c2").bubble(again);
  EXPECT_EQ(audio().timesStarted("btn"), 1);
  EXPECT_FALSE(carried());
  EXPECT_TRUE(player.shown("interstitial"));
}

}  // namespace
}  // namespace tovila
