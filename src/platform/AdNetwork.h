// The second advert service, which phones and tablets have: interstitials and a more-apps page,
// both at the service's default location.
#pragma once

#include <functional>
#include <string>

namespace tovila {

class AdNetwork {
 public:
  // A screen is `Dismissed` whenever it goes, and then also `Closed` if its close button did it.
  enum class Event {
    Initialised,
    InterstitialDismissed,
    InterstitialClosed,
    InterstitialClicked,
    InterstitialFailed,
    MoreAppsDismissed,
    MoreAppsClosed,
    MoreAppsClicked,
    MoreAppsFailed,
  };
  using Listener = std::function<void(Event)>;

  virtual ~AdNetwork() = default;

  // `Initialised` follows later, never from inside this call.
  virtual void start(const std::string& appId, const std::string& appSignature,
                     Listener listener) = 0;
  // Whether the next interstitial is fetched as soon as one has been shown.
  virtual void setAutoCache(bool on) = 0;
  virtual void cacheInterstitial() = 0;
  virtual void showInterstitial() = 0;
  virtual void cacheMoreApps() = 0;
  virtual void showMoreApps() = 0;
};

}  // namespace tovila
