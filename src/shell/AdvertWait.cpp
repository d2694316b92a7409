/*
 * Silences the game, asks for an advert and goes on when it closes or fails. The three public
 * methods differ in their request, closing event and outcome; `await` does the work that they
 * share.
 */
#include "shell/AdvertWait.h"

#include "shell/GameRoot.h"

namespace tovila {

AdvertWait::AdvertWait(GameRoot& root) : root_(root), scope_(root.stage) {}

void AdvertWait::titleInterstitial(Action then) {
  await(
      AdMobAsV3::SCREEN_DISMISSED, [this] { root_.adMob.showInterstitialAd(true); },
      [then = std::move(then)](bool) { then(); });
}

void AdvertWait::breakInterstitial(Action then) {
  await(
      AdMobAsV3::SCREEN_DISMISSED, [this] { root_.adMob.showInterstitialAd3(true); },
      [then = std::move(then)](bool) { then(); });
}

void AdvertWait::rewardedVideo(Action rewarded) {
  await(
      AdMobAsV3::REWARDED_CLOSED, [this] { root_.adMob.showRewardAd(); },
      [this, rewarded = std::move(rewarded)](bool wasShown) {
        // After a failure the wrapper still reports the reward of an earlier video.
        if (wasShown && root_.adMob.didReceiveReward()) rewarded();
      });
}

void AdvertWait::await(std::string_view closedEvent, const Action& request,
                       const Outcome& outcome) {
  AdMobAsV3& adMob = root_.adMob;
  if (!adMob.isSupported()) return outcome(false);

  const auto finish = [this, outcome](const Event& event) {
    // Drops both listeners before `outcome` runs, so that only the first ending counts and a new
    // wait begun by `outcome` keeps its own listeners.
    scope_.reset();
    root_.preloaderActive = false;
    if (!root_.leaveui.keepsSilent()) root_.activateSound(true);
    outcome(event.type != AdMobAsV3::FAILED_LOAD);
  };
  scope_.reset();
  // Listeners, silence and flag are in place before `request()`, so that an advert failing within
  // that call still ends the wait and undoes them.
  scope_.listen(adMob, closedEvent, finish);
  scope_.listen(adMob, AdMobAsV3::FAILED_LOAD, finish);
  root_.activateSound(false);
  root_.preloaderActive = true;
  request();
}

}  // namespace tovila
