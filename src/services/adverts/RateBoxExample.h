// Asks the player to rate the game. It sets the rater up, reports launches and events to it, and
// remembers for each version of the game whether the player chose to rate.
#pragma once

#include "engine/Scope.h"
#include "engine/Stage.h"
#include "localisation/LocalizationDictionary.h"
#include "platform/AppRater.h"
#include "platform/Platform.h"

namespace tovila {

struct RateBoxOptions {
  std::string appId;
  // The dialog speaks the dictionary's language as it is at each showing, and these texts where it
  // has none.
  const LocalizationDictionary* dictionary = nullptr;
  AppRater::Texts texts{.title = "RATE US",
                        .message = "Rate and/or Comment this game if you like it!",
                        .rate = "Rate Now",
                        .later = "Not Now",
                        .never = "Don't ask again"};
  AppRater::Conditions conditions{
      .launches = 2, .significantEvents = 1, .days = -1, .daysBeforeReminding = 1};
};

class RateBoxExample : public Dispatcher {
 public:
  static constexpr std::string_view kDidRate = "didRate";

  // With an unsupported rater every question is answered with no, and nothing else does anything.
  RateBoxExample(Stage& stage, Platform& platform, AppRater& rater,
                 const RateBoxOptions& options = {});

  bool areRatingConditionsMet() const { return storage_ && rater_.conditionsMet(); }
  bool didRateCurrentVersion() const;
  void showRatingDialog();
  void incrementEventCounter();
  void setAutoPrompt(bool useAutoPrompt = true);
  void ratingToStore();
  void resetRateBox();
  // No rater has a store view of its own.
  void enableInlineStoreView() {}

 private:
  AppRater::Texts texts() const;
  void hear(AppRater::Event event);
  void log(const std::string& message) const { log_.write("[RateBox] " + message); }

  AppRater& rater_;
  Log& log_;
  RateBoxOptions options_;
  Store* storage_ = nullptr;  // null without a rater
  Scope scope_;
};

}  // namespace tovila
