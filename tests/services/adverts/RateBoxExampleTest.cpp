#include <gmock/gmock.h>

#include "platform/standins/HouseRater.h"
#include "services/adverts/AdvertRun.h"
#include "services/adverts/RateBoxExample.h"

namespace tovila {
namespace {

class RateBoxTest : public testing::Test, protected AdvertRun {
 protected:
  RateBoxTest() { launch(); }

  void launch() {
    box.reset();
    outside.platform.stores.close();
    box.emplace(stage, outside.platform, rater);
  }

  void answer(const std::string& button) {
    box->showRatingDialog();
    click("ratingDialog/" + button);
    EXPECT_FALSE(stage.find("ratingDialog"));
  }

  HouseRater rater{stage, library, outside.platform};
  std::optional<RateBoxExample> box;
};

TEST_F(RateBoxTest, AsksAfterTwoLaunchesAndAnEventThenADayLaterThenNever) {
  box->incrementEventCounter();
  EXPECT_FALSE(box->areRatingConditionsMet());
  launch();
  EXPECT_TRUE(box->areRatingConditionsMet());
  EXPECT_FALSE(stage.find("ratingDialog")) << "it never asks by itself";

  answer("later");
  outside.date += 23h;
  launch();
  EXPECT_FALSE(box->areRatingConditionsMet());
  outside.date += 1h;
  EXPECT_TRUE(box->areRatingConditionsMet());

  answer("never");
  outside.date += 1000h;
  EXPECT_FALSE(box->areRatingConditionsMet());
  EXPECT_FALSE(box->didRateCurrentVersion());

  box->resetRateBox();
  box->setAutoPrompt();
  leaveAndReturn();
  leaveAndReturn();
  EXPECT_FALSE(box->areRatingConditionsMet());
  box->incrementEventCounter();
  EXPECT_TRUE(stage.find("ratingDialog"));
}

TEST_F(RateBoxTest, RatingOpensTheStoreIfThereIsOneAndCountsForThatVersionOnly) {
  answer("rate");
  launch();
  EXPECT_TRUE(box->didRateCurrentVersion());

  outside.settings.set("appVersion", "2.0");
  outside.settings.set("storeUrl", "https://store.invalid/tovila");
  launch();
  EXPECT_FALSE(box->didRateCurrentVersion());
  answer("rate");
  EXPECT_THAT(outside.network.links, testing::ElementsAre("https://store.invalid/tovila"));
}

TEST_F(RateBoxTest, AnInAppReviewTakesThePlaceOfTheDialog) {
  struct : HouseRater {
    using HouseRater::HouseRater;
    bool supportsInAppReview() const override { return true; }
    void requestInAppReview() override { ++requests; }
    int requests = 0;
  } reviewer{stage, library, outside.platform};
  RateBoxExample prompt(stage, outside.platform, reviewer);
  prompt.showRatingDialog();
  EXPECT_EQ(reviewer.requests, 1);
  EXPECT_FALSE(stage.find("ratingDialog") || prompt.didRateCurrentVersion());
}

TEST_F(RateBoxTest, AnUnsupportedRaterIsLeftAlone) {
  struct : HouseRater {
    using HouseRater::HouseRater;
    bool isSupported() const override { return false; }
  } absent{stage, library, outside.platform};
  RateBoxExample inert(stage, outside.platform, absent);
  inert.showRatingDialog();
  EXPECT_FALSE(inert.areRatingConditionsMet());
  EXPECT_FALSE(inert.didRateCurrentVersion());
  EXPECT_FALSE(stage.find("ratingDialog"));
}

}  // namespace
}  // namespace tovila
