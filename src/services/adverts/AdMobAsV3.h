// The game's one gateway to the advert service. It keeps an interstitial and a rewarded video
// loaded, shows nothing in the background or just after it, and tells every outcome as an event:
// whoever asks for an interstitial hears `SCREEN_DISMISSED` or `FAILED_LOAD`, and whoever asks for
// a rewarded video `REWARDED_CLOSED` or `FAILED_LOAD`.
//
// The interstitial's operations are in AdMobInterstitial.cpp.
#pragma once

#include "platform/AdvertExtension.h"
#include "platform/Platform.h"
#include "services/adverts/AdvertCurtain.h"
#include "services/adverts/AdvertUnits.h"
#include "services/adverts/CountedTimer.h"
#include "services/adverts/FramedBanner.h"

namespace tovila {

class AdMobAsV3 : public Dispatcher {
 public:
  static constexpr std::string_view DESTROY_BANNER = "DESTROY_BANNER";
  static constexpr std::string_view FAILED_LOAD = "FAILED_LOAD";
  static constexpr std::string_view SCREEN_DISMISSED = "SCREEN_DISMISSED";
  static constexpr std::string_view LEAVE_APPLICATION = "LEAVE_APPLICATION";
  static constexpr std::string_view TIMER_ENDED = "TIMER_ENDED";
  static constexpr std::string_view SCREEN_PRESENTED = "SCREEN_PRESENTED";
  static constexpr std::string_view REWARDED_OPENED = "REWARDED_OPENED";
  static constexpr std::string_view REWARDED_STARTED = "REWARDED_STARTED";
  static constexpr std::string_view REWARDED_REWARDED = "REWARDED_REWARDED";
  static constexpr std::string_view REWARDED_CLOSED = "REWARDED_CLOSED";

  // What all wrappers of one run have in common.
  struct Shared {
    int interstialShowedUp = 0;
    int interstialShowedUpMax = 8;
    bool isInit = false;
  };

  AdMobAsV3(Stage& stage, Library& library, Platform& platform, AdvertExtension& extension,
            Shared& shared, const AdvertOptions& options);

  bool isSupported() const { return extension_.isSupported(); }
  bool isInit() const { return shared_.isInit; }
  double getScreenInche() const { return device_.diagonalInches(); }
  bool isTablet() const { return device_.isTablet(); }

  // The three differ in their loading overlay. A request made while an overlay waits shares its
  // outcome.
  void showInterstitialAd(bool displayLoadMc = false) { request("LoadingMc", displayLoadMc); }
  void showInterstitialAd2(bool displayLoadMc = false) { request("LoadingMc2", displayLoadMc); }
  void showInterstitialAd3(bool displayLoadMc = false) { request("LoadingMc3", displayLoadMc); }
  // With both flags false it shows the interstitial once loaded, waiting at most `maxDelaySecond`
  // (0: without end).
  void loadInterstitialAd(bool autoDisplay = true, int maxDelaySecond = 0, bool preload = false);
  void setPreloadInterstitial(bool value) { preloadInterstitial_ = value; }
  bool isInterstitialReady() const;

  // The tick and the completion of the timed wait, and of one with an overlay in front.
  void timerHandlerEndShowInterstitial();
  void timerHandlerEndShowInterstitialStopped();
  void timerHandlerEndShowInterstitialMc();
  void timerHandlerEndShowInterstitialStoppedMc();

  void showRewardAd();
  // Holds until the next video opens.
  bool didReceiveReward() const { return rewardReceived_; }

  void showAdTop();
  void showAdBottom();
  void refreshAd() { banner_.refresh(); }
  void setVisibility(bool visibility) { banner_.setVisibility(visibility); }
  void toggleAdVisibility() { banner_.toggleVisibility(); }
  bool adIsVisible() const { return banner_.adIsVisible(); }
  void destroyAd();
  void timerHandlerEndDestroyBannerStart(Millis destroyAdDelay = 0ms);

 private:
  void followLifecycle();
  Millis sinceActivation() const { return stage_.clock().now() - timerLastActivate_; }
  void endWait();

  void request(const std::string& overlay, bool displayLoadMc);
  bool interstitialMayShow() const;
  bool tryInterstitial();
  void startTimedWait(int maxDelaySecond);
  void preloadNextInterstitial();
  void hearInterstitial(const AdvertNotice& notice);
  void hearRewardedVideo(const AdvertNotice& notice);

  Stage& stage_;
  const Device& device_;
  AdvertExtension& extension_;
  Shared& shared_;
  AdvertLog log_;
  AdvertCurtain curtain_;
  FramedBanner banner_{stage_, device_, log_};
  std::unique_ptr<Advert> interstitial_;
  std::unique_ptr<Advert> rewardedVideoAd_;
  CountedTimer timer_{stage_};
  Millis timerLastActivate_{0};
  bool showAds_ = true;
  bool deactivateMode_ = false;
  bool preloadInterstitial_;
  bool rewardReceived_ = false;
  Scope scope_{stage_};
};

}  // namespace tovila
