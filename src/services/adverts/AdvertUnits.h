// The ids by which the advert service knows the game's adverts, and the choice between them.
#pragma once

#include <string>

#include "platform/Device.h"

namespace tovila {

// An empty banner or reward id means that there is no such advert.
struct AdvertUnits {
  std::string bannerId;
  std::string interstitialId;
  std::string rewardId;
};

struct AdvertOptions {
  AdvertUnits android;
  AdvertUnits ios;
  std::string iosAppId;
  // Use the service's published test units instead.
  bool testEnabled = false;
  bool preloadInterstitial = true;

  static AdvertOptions from(const Settings& settings);
  AdvertUnits unitsFor(const Device& device) const;
};

inline bool isIos(const Device& device) {
  return device.manufacturer.find("iOS") != std::string::npos;
}

}  // namespace tovila
