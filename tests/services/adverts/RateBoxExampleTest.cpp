#include <gmock/gmock.h>

#include "engine/TextField.h"
#include "localisation/TranslateClass.h"
#include "platform/standins/HouseRater.h"
#include "services/adverts/AdvertRun.h"
#include "services/adverts/RateBoxExample.h"

namespace tovila {
namespace {

class RateBoxTest : public testing::Test, protected AdvertRun {
 protected:
  RateBoxTest() { launch(); }

  void launch() {
    // The old box has to be gone before the stores close, and the new one then knows only what was
    // saved. The constructor calls this too, so each test begins with one launch behind it.
    box.reset();
    outside.platform.stores.close();
    box.emplace(stage, outside.platform, rater);
  }

  void answer(const std::string& button) {
    // Asked for directly, the dialog opens whether or not the rating conditions are met.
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
  // After 23 hours even another launch is not enough; at 23 + 1 = 24 the same box is ready without
  // one.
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
  // No launch() follows the reset, only two returns to the game, which do not meet the conditions
  // alone. The event completes them, and because of setAutoPrompt() the dialog opens without being
  // asked for.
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
  // The list holds a single link, so the first rating, made before a store address was set, opened
  // none.
  EXPECT_THAT(outside.network.links, testing::ElementsAre("https://store.invalid/tovila"));
}

TEST_F(RateBoxTest, SpeaksTheGamesLanguageAsItIsAtEachShowingAndEnglishWhereItHasNoText) {
  struct : LocalizationDictionary {
    using LocalizationDictionary::LocalizationDictionary;
    using LocalizationDictionary::parseAndFillDic;
  } dictionary{outside.log};
  RateBoxExample prompt(stage, outside.platform, rater, {.dictionary = &dictionary});
  const auto shown = [&] {
    prompt.showRatingDialog();
    std::vector<std::string> texts;
    for (const char* field : {"title", "message", "rate/txt", "later/txt", "never/txt"})
      texts.push_back(stage.child("ratingDialog").text(field).value());
    click("ratingDialog/later");
    return texts;
  };

  dictionary.parseAndFillDic(
      "IDS_TR_RATE_US=Vurder oss\r\nIDS_TR_RATE_NOW=Vurder nå\r\nIDS_TR_NOT_NOW=Ikke nå\r\n");
  EXPECT_THAT(shown(),
              testing::ElementsAre("VURDER OSS", "Rate and/or Comment this game if you like it!",
                                   "Vurder nå", "Ikke nå", "Don't ask again"));
  // Filling replaces the earlier entries: the two button texts missing here appear in English, not
  // Norwegian. The prompt is still the same object, so it looks its texts up at each showing.
  dictionary.parseAndFillDic(
      "IDS_TR_RATE_US=Bewerte uns\r\nIDS_TR_RATE_AND_COMMENT=Bewerten und kommentieren\r\n"
      "IDS_TR_DO_NOT_ASK_AGAIN=Nicht mehr fragen\r\n");
  EXPECT_THAT(shown(), testing::ElementsAre("BEWERTE UNS", "Bewerten und kommentieren", "Rate Now",
                                            "Not Now", "Nicht mehr fragen"));
}

TEST_F(RateBoxTest, TheDialogKeepsTheTextsOfEveryLanguageWithinTheirFields) {
  TranslateClass loc(outside.platform, library, stage);
  RateBoxExample prompt(stage, outside.platform, rater, {.dictionary = &loc});
  for (const LocLanguage& language : loc.languages()) {
    loc.pick(language);
    prompt.showRatingDialog();
    for (const char* name : {"title", "message", "rate/txt", "later/txt", "never/txt"}) {
      const TextField& field = stage.child("ratingDialog").text(name);
      SCOPED_TRACE(language.iconLabel + ": " + field.value());
      const Rect room = field.box().grown(1);
      // Joining the ink to the box leaves the box's size unchanged only if the ink lies inside it.
      // Ink reaching 4 units past one side would make the width 4 larger and fail.
      EXPECT_NEAR(room.united(field.inkBounds()).width, room.width, 0.01);
      EXPECT_NEAR(room.united(field.inkBounds()).height, room.height, 0.01);
      EXPECT_GE(field.style().size, 16);
    }
    click("ratingDialog/later");
  }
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
  // Asking for a review does not count as having rated this version.
  EXPECT_FALSE(stage.find("ratingDialog") || prompt.didRateCurrentVersion());
}

TEST_F(RateBoxTest, AnUnsupportedRaterIsLeftAlone) {
  struct : HouseRater {
    using HouseRater::HouseRater;
    bool isSupported() const override { return false; }
  } absent{stage, library, outside.platform};
  RateBoxExample inert(stage, outside.platform, absent);
  inert.showRatingDialog();
  // False here whatever has been counted, so a caller that checks the conditions first never gets
  // as far as asking.
  EXPECT_FALSE(inert.areRatingConditionsMet());
  EXPECT_FALSE(inert.didRateCurrentVersion());
  EXPECT_FALSE(stage.find("ratingDialog"));
}

}  // namespace
}  // namespace tovila
