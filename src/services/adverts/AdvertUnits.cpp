/*
 * Reads the advert ids of both systems from the settings and picks the set that fits the device,
 * unless testEnabled puts the test units in place of either.
 */
#include "services/adverts/AdvertUnits.h"

namespace tovila {
namespace {

// The system's name is the prefix of each key, so "android" reads "androidBannerId".
AdvertUnits unitsOf(const Settings& settings, const std::string& system) {
  return {settings.text(system + "BannerId"), settings.text(system + "InterstitialId"),
          settings.text(system + "RewardId")};
}

AdvertUnits testUnits(bool ios) {
  const std::string publisher = "ca-app-pub-3940256099942544/";
  if (ios) return {publisher + "2934735716", publisher + "4411468910", publisher + "1712485313"};
  return {publisher + "6300978111", publisher + "1033173712", publisher + "5224354917"};
}

}  // namespace

// testEnabled and preloadInterstitial are not read from the settings and keep their defaults.
AdvertOptions AdvertOptions::from(const Settings& settings) {
  return {.android = unitsOf(settings, "android"),
          .ios = unitsOf(settings, "ios"),
          .iosAppId = settings.text("iosAdvertAppId")};
}

AdvertUnits AdvertOptions::unitsFor(const Device& device) const {
  if (testEnabled) return testUnits(isIos(device));
  return isIos(device) ? ios : android;
}

}  // namespace tovila
