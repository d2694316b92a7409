/*
 * Drives the banner of the cross-promotion client on a bare stage, against a service that answers
 * from memory. A test chooses the offer or replaces an answer, starts the client, shows a banner
 * and lets the stage's time run; then it compares what is on the stage with the requests sent. Two
 * forms are covered, a carousel of one game at a time and a row of three thumbs. The set of games
 * matters in both: a show uses the one at hand and asks for the next.
 */
#include "engine/Shapes.h"
#include "engine/draw/Bitmap.h"
#include "quindello/BannerClip.h"
#include "quindello/ClientRun.h"

namespace tovila {
namespace {

using quindello::BannerLayout;
using quindello::BannerType;
using testing::ElementsAre;
using testing::SizeIs;

// The second rectangle, which holds the games, is measured from the corner of the first, not from
// the stage's.
constexpr BannerLayout kWide{BannerType::Horizontal, {100, 200, 800, 270}, {64, 12, 724, 240}, 200};

struct BannerTest : ClientRun {
  void show(const BannerLayout& layout = kWide) {
    client->show(layout, *stage);
    stage->advance(100ms);
  }
  bool bannerUp() const { return stage->findDeep("quindelloBanner") != nullptr; }
  std::string name() const { return find("bannerMc").text("txt").value(); }
  std::vector<Rect> thumbs() const {
    std::vector<Rect> places;
    for (const auto& child : find("quindelloBanner").children()) {
      // Thumbs that are still hidden don't count, so tests can wait for the number they expect. A
      // scale of 2 is reported as a side of 200.
      if (child->name == "thumb" && child->visible)
        places.push_back({child->x, child->y, child->scaleX * 100, child->scaleY * 100});
    }
    return places;
  }

  BannerTest() { service.offer.games = 1; }
};

TEST_F(BannerTest, TheCarouselTurnsWhileItIsSeenAndReportsEachGameOnce) {
  service.offer.bannerGames = 5;
  startAndAuthorise();
  show();
  EXPECT_EQ(name(), "TEDDY'S TEA PARTY");
  // The middle of the banner's area: 100 + 800 / 2.
  EXPECT_EQ(find("bannerMc").toStage().tx, 500);
  tap("btnRight");
  stage->advance(9900ms);
  // The game has been seen for 9.9 seconds when the stage goes inactive. The 20 seconds away don't
  // count, and 300 ms more, 10.2 seconds in all, bring the next game.
  stage->setActive(false);
  stage->advance(20s);
  stage->setActive(true);
  EXPECT_EQ(name(), "BUBBLE BATH DUCK");
  stage->advance(300ms);
  EXPECT_EQ(name(), "RAINBOW PAINTER");
  EXPECT_TRUE(stage->findDeep("icoCont/thumb"));

  // From the third game, three steps to the left pass the first and come round to the fifth.
  for (int i = 0; i < 3; ++i) tap("btnLeft");
  EXPECT_EQ(name(), "PIZZA PARADE");
  EXPECT_FALSE(stage->findDeep("icoCont/thumb"));
  // A minute is enough to turn through the five games again, yet there is still one report for
  // each.
  stage->advance(60s);
  ASSERT_THAT(sent("sendData"), SizeIs(5));
  EXPECT_EQ(sent("sendData")[1],
            "sendData/impression&id_campaign=101&master_id=77&device_id=dev-1&game_id=201");
}

TEST_F(BannerTest, EachShowUsesTheSetBeforeItAndAsksForTheNext) {
  // The authorisation stays unanswered, so there is no set for the first show. It shows nothing
  // but still asks for a campaign.
  instead["getAuth"] = std::nullopt;
  start();
  show();
  EXPECT_FALSE(bannerUp());
  EXPECT_THAT(sent("campaign"), ElementsAre("campaign/view&key=key1&installed_games=key1"));
  tick();

  client->show(kWide, *stage);
  // Hiding comes before the banner is up, so it must cancel the pending show and not just remove
  // what is visible.
  client->hide();
  instead["campaign"] = HttpResponse{200, "{}"};
  stage->advance(1s);
  EXPECT_FALSE(bannerUp()) << "it was called off";
  EXPECT_TRUE(outside.log.contains("QuinDello.getCampaign: {}"));

  Node& second = stage->addChild(std::make_shared<Node>());
  client->show(kWide, *stage);
  stage->advance(50ms);
  // The second call comes while the first is pending and takes its place: the banner appears on
  // the new parent, and there is one impression, not two.
  client->show(kWide, second);
  stage->advance(50ms);
  EXPECT_TRUE(second.find("quindelloBanner"));
  stage->advance(50ms);
  // One request for each of the four calls to show, the cancelled and the replaced one included.
  EXPECT_THAT(sent("campaign"), SizeIs(4));
  EXPECT_THAT(sent("sendData"), SizeIs(1));
}

TEST_F(BannerTest, ThreeThumbsShowReportAndOpenTheNewestSet) {
  service.offer.bannerVersion = 1;
  startAndAuthorise();
  // Calling a banner off leaves the first set unused, and the answer to its request replaces it.
  client->show(kWide, *stage);
  client->hide();
  stage->advance(1s);
  show();
  ASSERT_TRUE(tickUntil([this] { return thumbs().size() == 3; }));
  // The space left in the container is shared evenly: (724 - 3 * 200) / 4 = 31, so the first thumb
  // is at 64 + 31 = 95 and the others follow 231 apart. Vertically it is 12 + (240 - 200) / 2 =
  // 32.
  EXPECT_THAT(thumbs(), ElementsAre(Rect{95, 32, 200, 200}, Rect{326, 32, 200, 200},
                                    Rect{557, 32, 200, 200}));
  EXPECT_EQ(wholePixels(find("background").stageBounds()), kWide.area);

  // Within the banner this is (200, 130), inside the first thumb, which reaches from 95 to 295.
  // The first game of the newest set is 203.
  tapAt({300, 330});
  EXPECT_THAT(sent("sendData"),
              ElementsAre("sendData/impression&id_campaigns=103_203,104_204,105_205&master_id=77"
                          "&device_id=dev-1",
                          "sendData/click"));
  EXPECT_EQ(outside.http.sent.back().form,
            "id_game=203&device_id=dev-1&creative_id=103&master_id=77");
  EXPECT_THAT(outside.network.links, ElementsAre("https://promo.test/store/3"));
  EXPECT_THAT(events, ElementsAre("bannerClicked"));
}

// Whatever lies under the banner, a resume panel for one, must not hear a tap that misses a thumb.
struct BannerTapTest : BannerTest, testing::WithParamInterface<int> {};

TEST_P(BannerTapTest, TheWholeBannerTakesItsTaps) {
  service.offer.bannerVersion = GetParam();
  startAndAuthorise();
  int under = 0;
  // The panel covers the whole stage and is added before the banner, so it lies beneath it and
  // hears what the banner lets through.
  Node& panel = stage->addChild(std::make_shared<Zone>(Rect{0, 0, 1280, 720}));
  scope.listen(panel, event::kDown, [&under](Event&) { ++under; });
  show();
  ASSERT_TRUE(bannerUp());
  // On the stage the container is at (164, 212). The two taps fall 2 units inside opposite
  // corners, where no thumb is.
  const Rect container = Matrix::translation({kWide.area.x, kWide.area.y}).apply(kWide.container);
  tapAt({container.x + 2, container.y + 2});
  tapAt({container.x + container.width - 2, container.y + container.height - 2});
  EXPECT_EQ(under, 0);
  tapAt({kWide.area.x - 20, container.y});
  EXPECT_EQ(under, 1) << "beside the banner, what is under it still hears a tap";
}

INSTANTIATE_TEST_SUITE_P(ThreeThumbsAndCarousel, BannerTapTest, testing::Values(1, 2));

TEST_F(BannerTest, AShortSetShowsTheGamesThatItHas) {
  // The total promises seven games but one is listed, and the list is what counts. The campaign
  // "x" is no number and is reported as 0, as is the master id that the answer lacks.
  instead["getAuth"] =
      HttpResponse{200, R"({"success":true,"banner_version":1,"moreapps":{"total":0},
    "banners":{"total":7,"games":[{"game_id":"5","campaign_id":"x","icon":"0.png"}]}})"};
  startAndAuthorise();
  show();
  EXPECT_TRUE(tickUntil([this] { return thumbs().size() == 1; }));
  EXPECT_THAT(sent("sendData"),
              ElementsAre("sendData/impression&id_campaigns=0_5&master_id=0&device_id=dev-1"));
  EXPECT_TRUE(outside.log.contains("Error: status 404")) << "it has no background";
}

TEST_F(BannerTest, TheClipFillsItselfOnceAndTakesTheBannerAndTheListAway) {
  service.offer.bannerAlign = 1;
  startAndAuthorise();
  const auto clip = library.make("quindello/banner:Quindello");
  clip->setScale(0.5);
  stage->addChild(clip);
  stage->advance(100ms);
  EXPECT_EQ(client->bannerClips().getInstance(*stage), clip.get());
  // The matrix leads all the way to the stage, so the clip's scale of 0.5 is part of it: 135 units
  // become 67.5.
  const Matrix carousel = find("bannerMc").toStage();
  EXPECT_DOUBLE_EQ(carousel.a, 124.0 / 290);
  EXPECT_DOUBLE_EQ(carousel.tx, 135.0 / 2);
  EXPECT_DOUBLE_EQ(carousel.ty + 240 * carousel.d, 400);

  client->showMoreGamesApp(*stage);
  // Taking the clip away must also close the list that was opened on the same stage, and the game
  // hears of it.
  clip->removeFromParent();
  EXPECT_THAT(events, ElementsAre("moreAppsDismissed"));
  // The same clip is put back, but it has already had its banner and must not fill itself again.
  stage->addChild(clip);
  stage->advance(1s);
  EXPECT_FALSE(bannerUp());
}

}  // namespace
}  // namespace tovila
