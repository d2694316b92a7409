/*
 * Wires the platform's rater to the game: the constructor sets it up and listens to it, and later
 * calls are passed on to it. `storage_` doubles as the sign that the rater is supported, since it
 * is set only after that check, and the calls that reach the rater test it first. The player's
 * answers come back through `hear`, which logs them and, for a rating, tells the listeners and
 * stores it.
 */
#include "services/adverts/RateBoxExample.h"

#include "localisation/TextCase.h"
#include "localisation/TextKeys.h"

namespace tovila {
namespace {

constexpr const char* kDidRateKey = "didRate";

AppRater::Implementation implementationFor(AppRater::Installer installer) {
  // An unknown installer counts as iOS; one that is neither unknown nor `AppStore` gets the
  // Android implementation.
  const bool ios =
      installer == AppRater::Installer::AppStore || installer == AppRater::Installer::Unknown;
  return ios ? AppRater::Implementation::Ios : AppRater::Implementation::Android;
}

}  // namespace

RateBoxExample::RateBoxExample(Stage& stage, Platform& platform, AppRater& rater,
                               const RateBoxOptions& options)
    : rater_(rater), log_(platform.log), options_(options), scope_(stage) {
  if (!rater_.isSupported()) {
    log("RateBox is not supported on this platform (not android or ios!)");
    return;
  }
  rater_.setApplicationId(options.appId, implementationFor(rater_.installer()));
  rater_.setAutoPrompt(false);
  rater_.retrieveApplicationId();
  rater_.configure(options.conditions, texts());
  // The rater is only referenced and may outlive this object, so the token is checked before
  // `this` is used.
  rater_.listen([this, life = scope_.life()](AppRater::Event event) {
    if (!life.expired()) hear(event);
  });
  // The version is part of the store's name, so each version starts unrated: "game" and "1.2" open
  // "game_1.2", and a later "1.3" opens "game_1.3", where the key is not yet set.
  storage_ = &platform.stores.open(platform.settings.text("appId") + "_" +
                                   platform.settings.text("appVersion"));

  scope_.listen(stage, event::kActivate, [this](Event&) { rater_.reportLaunch(); });
  // A run starts active, without an activation.
  if (stage.active()) rater_.reportLaunch();
}

AppRater::Texts RateBoxExample::texts() const {
  const AppRater::Texts& defaults = options_.texts;
  const auto text = [this](std::string_view key, TextCase toCase, const std::string& otherwise) {
    // Without a dictionary or an entry the default is used as it stands; `toCase` applies only to
    // a text that was found.
    const auto found = options_.dictionary ? options_.dictionary->getTxt(key) : std::nullopt;
    return found ? inCase(*found, toCase) : otherwise;
  };
  // The dictionary writes these as sentences already; only the title is in capitals.
  return {.title = text(TextKeys::IDS_TR_RATE_US, TextCase::Up, defaults.title),
          .message = text(TextKeys::IDS_TR_RATE_AND_COMMENT, TextCase::No, defaults.message),
          .rate = text(TextKeys::IDS_TR_RATE_NOW, TextCase::No, defaults.rate),
          .later = text(TextKeys::IDS_TR_NOT_NOW, TextCase::No, defaults.later),
          .never = text(TextKeys::IDS_TR_DO_NOT_ASK_AGAIN, TextCase::No, defaults.never)};
}

void RateBoxExample::hear(AppRater::Event event) {
  using enum AppRater::Event;
  switch (event) {
    case RateChosen:
      log("User did rate!");
      // Listeners hear of the rating before it is stored, so one that asks
      // `didRateCurrentVersion()` meanwhile gets the earlier answer.
      dispatch(kDidRate);
      storage_->set(kDidRateKey, 1);
      break;
    case LaterChosen: log("user declined to rate."); break;
    case NeverChosen: log("user will never rate!"); break;
    case DialogDisplayed: log("Prompt is showing"); break;
  }
}

bool RateBoxExample::didRateCurrentVersion() const {
  return storage_ && storage_->number(kDidRateKey).value_or(0) != 0;
}

// Does not ask whether the conditions are met; a caller that cares checks
// `areRatingConditionsMet()` first.
void RateBoxExample::showRatingDialog() {
  if (!storage_) return;
  log("Showing dialog...");
  // The player may have chosen another language since the last showing.
  rater_.configure(options_.conditions, texts());
  if (rater_.supportsInAppReview())
    rater_.requestInAppReview();
  else
    rater_.showDialog();
}

void RateBoxExample::incrementEventCounter() {
  if (!storage_) return;
  rater_.reportSignificantEvent();
  log("incremented event count.");
}

void RateBoxExample::setAutoPrompt(bool useAutoPrompt) {
  if (storage_) rater_.setAutoPrompt(useAutoPrompt);
}

void RateBoxExample::ratingToStore() {
  if (storage_) rater_.openStorePage();
}

void RateBoxExample::resetRateBox() {
  if (!storage_) return;
  // The stored `didRate` is not touched here, so `didRateCurrentVersion()` answers as before.
  rater_.reset();
  log("Reset.");
}

}  // namespace tovila
