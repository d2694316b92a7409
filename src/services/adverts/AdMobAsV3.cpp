/*
 * Sets up the advert units, turns the extension's notices into events and log lines, and holds
 * adverts back while the app is in the background. The lifecycle listeners keep `showAds_` and the
 * time of the last activation, which showRewardAd checks before it shows a video. A rewarded video
 * is loaded at set-up and again after each one closes or leads out of the app, so that the next
 * request can find one ready.
 */
#include "services/adverts/AdMobAsV3.h"

namespace tovila {
namespace {

// The time since activation must be longer than this: after an activation at 10000 ms, a loaded
// video is refused at 11500 ms and shown at 12500 ms.
constexpr Millis ACTIVATE_TIME_DELAY_REWARD = 2000ms;

}  // namespace

AdMobAsV3::AdMobAsV3(Stage& stage, Library& library, Platform& platform, AdvertExtension& extension,
                     Shared& shared, const AdvertOptions& options)
    : stage_(stage),
      device_(platform.device),
      extension_(extension),
      shared_(shared),
      log_{platform.log},
      curtain_(stage, library, log_),
      preloadInterstitial_(options.preloadInterstitial) {
  // Set before the test for support, so isInit tells that the set-up has run and not that adverts
  // can be shown.
  shared_.isInit = true;
  extension_.initialise("");
  if (!isSupported()) {
    log_("AdMob is not supported on this platform.");
    // From here on both advert pointers stay null and the lifecycle is not followed, which is why
    // showRewardAd tests the pointer before it uses it.
    return;
  }
  log_("Init AdMob...");
  extension_.initialisePlatform(options.iosAppId);

  const AdvertUnits units = options.unitsFor(device_);
  if (extension_.supportsInterstitials()) {
    interstitial_ = extension_.createInterstitial(
        units.interstitialId, [this](const AdvertNotice& notice) { hearInterstitial(notice); });
    if (preloadInterstitial_) {
      log_("preloading interstitial");
      // Loads without showing: automatic display is off, there is no time limit and the preload
      // flag is set.
      loadInterstitialAd(false, 0, true);
    }
  }
  // An empty id leaves the rewarded video out, and the banner below follows the same rule.
  if (!units.rewardId.empty() && extension_.supportsRewardedVideos()) {
    rewardedVideoAd_ = extension_.createRewardedVideo(
        units.rewardId, [this](const AdvertNotice& notice) { hearRewardedVideo(notice); });
    rewardedVideoAd_->load();
  }
  if (!units.bannerId.empty())
    banner_.create(extension_, units.bannerId, [this] { dispatch(LEAVE_APPLICATION); });
  followLifecycle();
}

void AdMobAsV3::followLifecycle() {
  scope_.listen(stage_, event::kDeactivate, [this](Event&) {
    log_("onDeactivate AdMob");
    showAds_ = false;
    deactivateMode_ = true;
  });
  scope_.listen(stage_, event::kExiting, [this](Event&) {
    log_("onExiting AdMob");
    showAds_ = false;
  });
  scope_.listen(stage_, event::kActivate, [this](Event&) {
    log_("onActivate AdMob");
    timerLastActivate_ = stage_.clock().now();
    showAds_ = true;
    deactivateMode_ = false;
    // A wait still running when the app comes back is not resumed but ended, and listeners hear
    // FAILED_LOAD and then TIMER_ENDED.
    if (!timer_.running()) return;
    timer_.stop();
    endWait();
  });
}

void AdMobAsV3::endWait() {
  dispatch(FAILED_LOAD);
  dispatch(TIMER_ENDED);
}

void AdMobAsV3::showRewardAd() {
  // In the background, as for an interstitial, so that the caller is not left waiting.
  if (!showAds_) {
    dispatch(FAILED_LOAD);
  } else if (!extension_.supportsRewardedVideos()) {
    log_("Reward Ad not supported");
    dispatch(FAILED_LOAD);
  } else if (rewardedVideoAd_ && rewardedVideoAd_->isLoaded() &&
             sinceActivation() > ACTIVATE_TIME_DELAY_REWARD) {
    log_("Show Reward Ad");
    rewardedVideoAd_->show();
  } else {
    dispatch(FAILED_LOAD);
    log_("The rewarded video is not yet preloaded!");
  }
}

void AdMobAsV3::hearRewardedVideo(const AdvertNotice& notice) {
  using enum AdvertNotice::Kind;
  // The same field is an error code in an Error notice and the amount won in a Rewarded one.
  const std::string number = std::to_string(notice.number);
  switch (notice.kind) {
    case Loaded: log_("Reward Received"); break;
    case Error:
      log_("ERROR receiving Reward Ad, error code: '" + number + "'");
      dispatch(FAILED_LOAD);
      break;
    case Opened:
      log_("Reward Opened");
      dispatch(REWARDED_OPENED);
      // Cleared when a video opens and again when it starts, so a reward from the video before
      // does not count for this one.
      rewardReceived_ = false;
      break;
    case VideoStarted:
      log_("Reward video started.");
      dispatch(REWARDED_STARTED);
      rewardReceived_ = false;
      break;
    case Rewarded:
      log_("Reward amount " + number + " won for type " + notice.rewardType);
      dispatch(REWARDED_REWARDED);
      rewardReceived_ = true;
      break;
    case Closed:
      log_("Rewarded video closed.");
      // `rewardReceived_` is left alone here, so after the close didReceiveReward still tells
      // whether this video earned its reward.
      dispatch(REWARDED_CLOSED);
      // Adverts are allowed again at the close itself, without waiting for an activation event.
      showAds_ = true;
      log_("Preloading next reward");
      rewardedVideoAd_->load();
      break;
    case LeftApplication:
      log_("Leave Application.");
      dispatch(LEAVE_APPLICATION);
      log_("preloading next reward");
      rewardedVideoAd_->load();
      break;
  }
}

void AdMobAsV3::showAdTop() {
  // In the background the request is dropped without an event, unlike showRewardAd, which answers
  // with FAILED_LOAD.
  if (showAds_) banner_.show(BannerAdvert::Edge::Top);
}

void AdMobAsV3::showAdBottom() {
  if (showAds_) banner_.show(BannerAdvert::Edge::Bottom);
}

void AdMobAsV3::destroyAd() {
  log_("Destroying ad.**");
  banner_.destroy();
  // Sent on every call, whether or not a banner was showing.
  dispatch(DESTROY_BANNER);
  log_("->ad destroyed");
}

void AdMobAsV3::timerHandlerEndDestroyBannerStart(Millis destroyAdDelay) {
  // The default of 0 ms also lands here: the banner goes at once, the timer is not started and
  // TIMER_ENDED is not sent.
  if (destroyAdDelay < 1s) {
    destroyAd();
    log_(
        "failed starting timerHandlerEndDestroyBannerStart function because the delay is below 1 "
        "second");
    return;
  }
  log_("start, timerHandlerEndDestroyBannerStart function");
  const auto remove = [this] {
    log_("end, timerHandlerEndDestroyBanner function");
    dispatch(TIMER_ENDED);
    destroyAd();
  };
  timer_.start(destroyAdDelay, 1, remove, remove);
}

}  // namespace tovila
