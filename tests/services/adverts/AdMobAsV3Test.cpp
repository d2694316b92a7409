#include <gmock/gmock.h>

#include "platform/standins/HouseAdverts.h"
#include "services/adverts/AdMobAsV3.h"
#include "services/adverts/AdvertRun.h"

namespace tovila {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = AdvertNotice::Kind;
using Ad = AdMobAsV3;
using Changes = std::map<std::string, std::string>;

// The real stand-in, whose notices a test can add to.
struct TappedAdverts : HouseAdverts {
  using HouseAdverts::HouseAdverts;

  std::unique_ptr<Advert> createInterstitial(const std::string& id, Advert::Listener l) override {
    interstitialId = id;
    tellOfInterstitial = l;
    return HouseAdverts::createInterstitial(id, l);
  }
  std::unique_ptr<Advert> createRewardedVideo(const std::string& id, Advert::Listener l) override {
    tellOfVideo = l;
    return HouseAdverts::createRewardedVideo(id, l);
  }
  std::unique_ptr<BannerAdvert> createBanner(const std::string& id, Advert::Listener l) override {
    tellOfBanner = l;
    return HouseAdverts::createBanner(id, l);
  }

  std::string interstitialId;
  Advert::Listener tellOfInterstitial;
  Advert::Listener tellOfVideo;
  Advert::Listener tellOfBanner;
};

struct Wrapper : AdvertRun {
  // The members, adMob among them, are built before this body runs. Whatever the wrapper announces
  // in these eight seconds goes unheard, so the tests start from an empty list.
  explicit Wrapper(const Changes& settings = {}) : AdvertRun(settings) {
    stage.advance(8s);
    for (const auto type :
         {Ad::FAILED_LOAD, Ad::SCREEN_PRESENTED, Ad::SCREEN_DISMISSED, Ad::TIMER_ENDED,
          Ad::REWARDED_REWARDED, Ad::REWARDED_CLOSED, Ad::LEAVE_APPLICATION})
      scope.listen(adMob, type, [this](Event& event) { events.push_back(event.type); });
  }

  std::vector<std::string_view> heard() { return std::exchange(events, {}); }

  TappedAdverts extension{stage, library, outside.platform};
  Ad::Shared shared;
  // Built from extension and shared, so it has to stay declared after them.
  Ad adMob{stage,     library, outside.platform,
           extension, shared,  AdvertOptions::from(outside.settings)};
  std::vector<std::string_view> events;
};

TEST(AdMobAsV3, ShowsAnInterstitialOnTheNinetiethFrameAndClearsTheStageAfterIt) {
  Wrapper run;
  run.adMob.showInterstitialAd3(true);
  run.tick(45);
  EXPECT_DOUBLE_EQ(run.stage.child("loadingAd/loadbar/bar").scaleX, 0.5);
  // The second request joins the wait without restarting it: 45 + 44 = 89 frames bring no notice,
  // and the next tick is the ninetieth.
  run.adMob.showInterstitialAd2(true);
  EXPECT_EQ(run.stage.children().size(), 1U) << "a second request shares the overlay";
  run.tick(44);
  EXPECT_THAT(run.heard(), IsEmpty());
  run.tick();
  EXPECT_THAT(run.heard(), ElementsAre(Ad::SCREEN_PRESENTED));
  EXPECT_FALSE(run.stage.child("loadingAd/loadbar").visible);

  int leaks = 0;
  // These listeners sit on the stage itself and count input that gets past the open advert, to
  // which the game would react.
  for (const auto type : {event::kDown, event::kUp, event::kMove, event::kClick, event::kKeyDown})
    run.scope.listen(run.stage, type, [&](Event&) { ++leaks; });
  run.click("interstitial/offer");
  run.stage.pressKey(Key::Menu);
  run.click("interstitial/close");
  EXPECT_EQ(leaks, 0);
  EXPECT_THAT(run.heard(), ElementsAre(Ad::SCREEN_DISMISSED));

  run.stage.advance(600ms);
  ASSERT_EQ(run.stage.children().size(), 1U);
  EXPECT_EQ(run.stage.children()[0]->name, "transitionRec");
  run.stage.advance(1500ms);
  EXPECT_THAT(run.stage.children(), IsEmpty());
}

TEST(AdMobAsV3, ShowsEightInterstitialsARunEvenWhenEachCutsTheLastFadeShort) {
  Wrapper run;
  // Back closes each advert and the next request follows with no time in between, so the closing
  // fade is still running. Emptying the list first leaves only the last round for the check below.
  for (int shown = 0; shown < 8; ++shown) {
    run.heard();
    run.adMob.showInterstitialAd(true);
    run.tick(90);
    ASSERT_TRUE(run.stage.find("interstitial")) << shown;
    run.stage.pressKey(Key::Back);
  }
  EXPECT_THAT(run.heard(),
              ElementsAre(Ad::SCREEN_PRESENTED, Ad::SCREEN_DISMISSED, Ad::FAILED_LOAD));
  run.adMob.showInterstitialAd(true);
  run.tick(90);
  EXPECT_THAT(run.heard(), ElementsAre(Ad::FAILED_LOAD, Ad::TIMER_ENDED));
  run.stage.advance(2400ms);
  EXPECT_TRUE(run.stage.find("loadingAd"));
  run.stage.advance(200ms);
  EXPECT_THAT(run.stage.children(), IsEmpty());
}

TEST(AdMobAsV3, TheBackgroundHoldsTheBarAndRefusesRequestsUntilSevenSecondsAfterIt) {
  Wrapper run;
  run.adMob.showInterstitialAd(true);
  run.tick(30);
  run.stage.setActive(false);
  run.tick(300);
  run.adMob.loadInterstitialAd();
  EXPECT_THAT(run.heard(), IsEmpty());
  run.adMob.showRewardAd();
  run.adMob.showInterstitialAd3(true);
  EXPECT_THAT(run.heard(), ElementsAre(Ad::FAILED_LOAD, Ad::FAILED_LOAD));

  run.stage.setActive(true);
  // 30 frames before the pause and 60 after it make up the 90, so the 300 in between did not
  // count. The wait ends in failure because the return is too recent.
  run.tick(60);
  EXPECT_THAT(run.heard(), ElementsAre(Ad::FAILED_LOAD, Ad::TIMER_ENDED));
  // The 60 ticks and these 5000 ms reach the seven-second mark, where a request is still refused;
  // one millisecond later it is accepted. Without the argument true the advert is up at once, so
  // no tick is needed.
  run.stage.advance(5000ms);
  run.adMob.showInterstitialAd();
  EXPECT_THAT(run.heard(), ElementsAre(Ad::FAILED_LOAD));
  run.stage.advance(1ms);
  run.adMob.showInterstitialAd();
  run.click("interstitial/close");
  EXPECT_THAT(run.heard(), ElementsAre(Ad::SCREEN_PRESENTED, Ad::SCREEN_DISMISSED));
  run.stage.advance(2100ms);
  EXPECT_THAT(run.stage.children(), IsEmpty());
}

TEST(AdMobAsV3, ALoadErrorEndsTheRequestAndItsOverlayAtOnce) {
  Wrapper run;
  run.adMob.showInterstitialAd(true);
  run.tick(10);
  // The error comes at frame 10 of 90. Had the wait gone on, the 200 ticks below would have added
  // a further notice to the single FAILED_LOAD.
  run.extension.tellOfInterstitial({Kind::Error, 3});
  EXPECT_THAT(run.stage.children(), IsEmpty());
  run.tick(200);
  EXPECT_THAT(run.heard(), ElementsAre(Ad::FAILED_LOAD));
  EXPECT_TRUE(run.outside.log.contains("[AdMob] ERROR receiving Interstitial Ad, error code: '3'"));
}

TEST(AdMobAsV3, WithoutTheServiceOrItsUnitsEveryRequestFails) {
  for (const auto& [key, value] : {std::pair("adverts", "off"), std::pair("platform", "ios")}) {
    Wrapper run(Changes{{key, value}});
    run.adMob.showInterstitialAd();
    run.adMob.showRewardAd();
    run.adMob.showAdTop();
    run.adMob.setVisibility(true);
    run.adMob.toggleAdVisibility();
    run.tick();
    EXPECT_THAT(run.heard(), ElementsAre(Ad::FAILED_LOAD, Ad::FAILED_LOAD)) << key;
    EXPECT_THAT(run.stage.children(), IsEmpty()) << key;
    EXPECT_TRUE(run.adMob.adIsVisible());
  }
}

TEST(AdMobAsV3, ASecondWrapperSharesTheCountAndMayUseTheTestUnits) {
  Wrapper run;
  // A copy, because creating the second wrapper overwrites interstitialId.
  const std::string ownUnit = run.extension.interstitialId;
  for (int load = 0; load < 8; ++load) run.adMob.loadInterstitialAd();
  AdvertOptions options = AdvertOptions::from(run.outside.settings);
  options.testEnabled = true;
  // Constructing the wrapper is enough to create an interstitial, here under another unit because
  // testEnabled is set. Passing run.shared is what joins its count to the first wrapper's.
  const Ad second(run.stage, run.library, run.outside.platform, run.extension, run.shared, options);
  EXPECT_NE(run.extension.interstitialId, ownUnit);
  EXPECT_TRUE(run.outside.log.contains("reached Maximum Interstitial Limit"));
}

TEST(AdMobAsV3, OnlyAVideoWatchedToItsEndPays) {
  Wrapper run;
  run.adMob.showRewardAd();
  run.tick(100);
  run.stage.setActive(false);
  run.tick(300);
  run.stage.setActive(true);
  // Background frames do not count as watched: 100 + 49 = 149 are not enough, although 449 have
  // passed. The reward and the closing follow within the next 40, without a click.
  run.tick(49);
  EXPECT_FALSE(run.adMob.didReceiveReward());
  run.tick(40);
  EXPECT_THAT(run.heard(), ElementsAre(Ad::REWARDED_REWARDED, Ad::REWARDED_CLOSED));
  EXPECT_TRUE(run.adMob.didReceiveReward());

  run.leaveAndReturn();
  // A video is still refused 2000 ms after a return and accepted one tick later, sooner than an
  // interstitial.
  run.stage.advance(2000ms);
  run.adMob.showRewardAd();
  EXPECT_THAT(run.heard(), ElementsAre(Ad::FAILED_LOAD));

  run.tick();
  run.adMob.showRewardAd();
  run.tick(140);
  // Closed by hand after 140 frames, so no reward comes, and didReceiveReward() turns false again
  // although the earlier video paid.
  run.click("rewardedVideo/close");
  run.tick(100);
  EXPECT_THAT(run.heard(), ElementsAre(Ad::REWARDED_CLOSED));
  EXPECT_FALSE(run.adMob.didReceiveReward());
}

TEST(AdMobAsV3, LeavingThroughAnAdvertLoadsTheNextAndAVideosErrorReachesWhoeverListens) {
  Wrapper run;
  // Emptied so that the Received lines checked at the end can come only from loads finished after
  // this point.
  run.outside.log.lines.clear();
  run.extension.tellOfInterstitial({Kind::LeftApplication});
  run.extension.tellOfVideo({Kind::LeftApplication});
  run.adMob.showInterstitialAd(true);
  // A failing video is announced but does not end the interstitial's wait, which still runs to
  // frame 90.
  run.extension.tellOfVideo({Kind::Error, 2});
  run.tick(90);
  EXPECT_THAT(run.heard(), ElementsAre(Ad::LEAVE_APPLICATION, Ad::LEAVE_APPLICATION,
                                       Ad::FAILED_LOAD, Ad::SCREEN_PRESENTED));
  EXPECT_THAT(run.outside.log.lines,
              testing::IsSupersetOf({"[AdMob] Interstitial Received", "[AdMob] Reward Received"}));
}

TEST(AdMobAsV3, TheHandlersOfAWaitBehindAnOverlayShowOrGiveUp) {
  Wrapper run;
  run.adMob.showInterstitialAd(true);
  run.adMob.timerHandlerEndShowInterstitialStoppedMc();
  EXPECT_THAT(run.stage.children(), IsEmpty());
  // Two calls lead to one SCREEN_PRESENTED and a shared count of 1, so the repeated call shows
  // nothing more.
  run.adMob.timerHandlerEndShowInterstitialMc();
  run.adMob.timerHandlerEndShowInterstitialMc();
  EXPECT_THAT(run.heard(), ElementsAre(Ad::FAILED_LOAD, Ad::TIMER_ENDED, Ad::SCREEN_PRESENTED));
  EXPECT_EQ(run.shared.interstialShowedUp, 1);
}

TEST(AdMobAsV3, TheTimedWaitShowsRunsOutOrIsEndedByAnActivation) {
  Wrapper ready;
  ready.adMob.loadInterstitialAd(false, 5, false);
  ready.stage.advance(2999ms);
  EXPECT_THAT(ready.heard(), IsEmpty());
  ready.stage.advance(10s);
  EXPECT_THAT(ready.heard(), ElementsAre(Ad::SCREEN_PRESENTED));

  Wrapper failing(Changes{{"androidInterstitialId", ""}});
  // The number is in seconds: with 2, TIMER_ENDED comes at 2000 ms and not yet at 1999.
  failing.adMob.loadInterstitialAd(false, 2, false);
  failing.stage.advance(1999ms);
  EXPECT_THAT(failing.heard(), ElementsAre(Ad::FAILED_LOAD)) << "the load's own error";
  failing.stage.advance(1ms);
  EXPECT_THAT(failing.heard(), ElementsAre(Ad::FAILED_LOAD, Ad::TIMER_ENDED));

  Wrapper away;
  away.adMob.loadInterstitialAd(false, 2, false);
  away.stage.setActive(false);
  away.stage.advance(20s);
  EXPECT_THAT(away.heard(), IsEmpty());
  away.stage.setActive(true);
  away.stage.advance(20s);
  EXPECT_THAT(away.heard(), ElementsAre(Ad::FAILED_LOAD, Ad::TIMER_ENDED));
}

TEST(AdMobAsV3, TheBannerIsFramedInScreenPixelsAndGoesForGood) {
  Wrapper run(Changes{{"androidBannerId", "unit"}});
  run.outside.device.screenHeight = 1440;
  const auto span = [&](const char* name) {
    const Rect bounds = run.stage.child(name).stageBounds();
    return std::pair(bounds.y, bounds.height);
  };
  run.adMob.showAdBottom();
  run.tick();
  // The frame runs from 622 to 622 + 98 = 720, half the screen height set above, and the strip
  // ends where the frame begins: 618 + 4 = 622.
  EXPECT_EQ(span("subBanner"), std::pair(622.0, 98.0));
  EXPECT_EQ(span("secondBanner"), std::pair(618.0, 4.0));

  run.adMob.showAdTop();
  run.adMob.toggleAdVisibility();
  run.tick();
  EXPECT_THAT(run.stage.children(), IsEmpty());
  run.adMob.setVisibility(true);
  EXPECT_EQ(span("secondBanner"), std::pair(98.0, 4.0));
  run.extension.tellOfBanner({Kind::LeftApplication});
  EXPECT_FALSE(run.stage.find("banner"));

  run.adMob.timerHandlerEndDestroyBannerStart(1000ms);
  run.stage.advance(1000ms);
  // Covers the whole test, since heard() has not been called before. With the banner destroyed,
  // setVisibility(true) has nothing to bring back.
  EXPECT_THAT(run.heard(), ElementsAre(Ad::LEAVE_APPLICATION, Ad::TIMER_ENDED, Ad::TIMER_ENDED));
  run.adMob.setVisibility(true);
  EXPECT_THAT(run.stage.children(), IsEmpty());
}

}  // namespace
}  // namespace tovila
