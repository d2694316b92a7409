// The interstitial's side of `AdMobAsV3`: loading it, waiting for it and showing it.
#include "services/adverts/AdMobAsV3.h"

namespace tovila {
namespace {

// sinceActivation() must exceed this before an advert is shown; exactly 7000ms is still refused.
constexpr Millis ACTIVATE_TIME_DELAY = 7000ms;

}  // namespace

// With both flags false the call goes on to startTimedWait, which leads to a showing; otherwise it
// only asks for a load. While showAds_ is false it returns with no event, whereas the other
// refusals dispatch FAILED_LOAD.
void AdMobAsV3::loadInterstitialAd(bool autoDisplay, int maxDelaySecond, bool preload) {
  if (!showAds_) return;
  if (!interstitial_) {
    log_("Interstitials Ad not supported");
    dispatch(FAILED_LOAD);
  } else if (shared_.interstialShowedUp >= shared_.interstialShowedUpMax) {
    log_("reached Maximum Interstitial Limit");
    dispatch(FAILED_LOAD);
  } else if (!autoDisplay && !preload) {
    startTimedWait(maxDelaySecond);
  } else if (!interstitial_->load()) {
    dispatch(FAILED_LOAD);
  } else if (autoDisplay) {
    // Counted as soon as the load is accepted, because this path does not pass through
    // tryInterstitial, which counts its own showings.
    ++shared_.interstialShowedUp;
  }
}

// Goes through loadInterstitialAd, so the limit holds here too, and reaching it dispatches
// FAILED_LOAD.
void AdMobAsV3::preloadNextInterstitial() {
  if (!preloadInterstitial_) return;
  log_("preloading next interstitial");
  loadInterstitialAd(false, 0, true);
}

// Leaves ACTIVATE_TIME_DELAY out, so true here does not promise that tryInterstitial will show the
// advert.
bool AdMobAsV3::isInterstitialReady() const {
  if (!showAds_) return false;
  const bool ready = interstitial_ && interstitial_->isLoaded();
  log_(ready ? "pending interstitial ready!" : "pending interstitial not ready!");
  return ready;
}

void AdMobAsV3::request(const std::string& overlay, bool displayLoadMc) {
  if (!showAds_) {
    dispatch(FAILED_LOAD);
    return;
  }
  if (!interstitial_) {
    log_("Interstitials not supported");
    dispatch(FAILED_LOAD);
    return;
  }
  // A request made while an overlay still waits is dropped without an event, and the first one
  // keeps its bar.
  if (curtain_.waiting()) return;
  log_("pending interstitial showed!");
  destroyAd();
  if (!displayLoadMc) {
    if (!tryInterstitial()) dispatch(FAILED_LOAD);
    return;
  }
  const auto paused = [this] { return deactivateMode_; };
  curtain_.showOverlay(overlay, paused, [this] {
    if (tryInterstitial()) return;
    // First, so that a listener who asks again gets an overlay of its own.
    curtain_.advertRefused();
    endWait();
  });
}

bool AdMobAsV3::interstitialMayShow() const {
  return interstitial_ && interstitial_->isLoaded() && showAds_ &&
         sinceActivation() > ACTIVATE_TIME_DELAY;
}

bool AdMobAsV3::tryInterstitial() {
  if (!interstitialMayShow()) {
    log_("interstitial not ready or loadinterstitial was set autodisplay to true");
    return false;
  }
  ++shared_.interstialShowedUp;
  interstitial_->show();
  return true;
}

void AdMobAsV3::hearInterstitial(const AdvertNotice& notice) {
  using enum AdvertNotice::Kind;
  switch (notice.kind) {
    case Loaded: log_("Interstitial Received"); break;
    case Error:
      log_("ERROR receiving Interstitial Ad, error code: '" + std::to_string(notice.number) + "'");
      curtain_.dropOverlay();
      dispatch(FAILED_LOAD);
      break;
    case Opened:
      log_("Interstitial Opened");
      dispatch(SCREEN_PRESENTED);
      curtain_.advertOpened();
      break;
    case Closed:
      log_("Interstitial Closed.");
      // Comes before the event because it ends waiting(); a listener that calls request() from the
      // event would otherwise be turned away.
      curtain_.advertClosed();
      dispatch(SCREEN_DISMISSED);
      // Must be set before the preload, as loadInterstitialAd returns at once while showAds_ is
      // false.
      if (preloadInterstitial_) showAds_ = true;
      preloadNextInterstitial();
      break;
    case LeftApplication:
      log_("Leave Application.");
      dispatch(LEAVE_APPLICATION);
      preloadNextInterstitial();
      break;
    default: break;
  }
}

// The caller has already checked interstitial_, which is used here without a test. A loaded advert
// gets one tick after 3 seconds; otherwise a load starts, and a maxDelaySecond of 10 gives ten
// looks, one a second, unless a tick extends the timer.
void AdMobAsV3::startTimedWait(int maxDelaySecond) {
  const auto tick = [this] { timerHandlerEndShowInterstitial(); };
  const auto complete = [this] { timerHandlerEndShowInterstitialStopped(); };
  if (isInterstitialReady()) {
    log_("interstitial ready");
    timer_.start(3s, 1, tick, complete);
  } else if (interstitial_->load()) {
    timer_.start(1s, maxDelaySecond, tick, complete);
  } else {
    dispatch(FAILED_LOAD);
  }
}

void AdMobAsV3::timerHandlerEndShowInterstitial() {
  if (interstitial_ && interstitial_->isLoaded() && showAds_) {
    timer_.stop();
    showInterstitialAd();
    log_("timer interstitial stopped");
  } else if (!showAds_ && deactivateMode_) {
    log_("timer is extended");
    // Makes up for the tick being spent, so the countdown stands still: 4 left becomes 5 here and
    // 4 again once the tick is counted.
    timer_.extend();
  } else {
    log_("timer interstitial not ready");
  }
}

void AdMobAsV3::timerHandlerEndShowInterstitialStopped() {
  endWait();
  log_("Timer interstitial ended");
}

void AdMobAsV3::timerHandlerEndShowInterstitialMc() {
  if (interstitialMayShow()) {
    timer_.stop();
    tryInterstitial();
    log_("timer interstitial stopped");
  } else {
    log_("timer interstitial not ready");
  }
}

void AdMobAsV3::timerHandlerEndShowInterstitialStoppedMc() {
  curtain_.dropOverlay();
  endWait();
  log_("timer interstitial ended");
}

}  // namespace tovila
