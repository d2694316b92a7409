// Stands in for the advert service with the game's own desserts, and contacts no one. A unit
// without an id fails to load; the setting "adverts" says whether the service is there at all.
#pragma once

#include "engine/Stage.h"
#include "engine/art/Library.h"
#include "platform/AdvertExtension.h"
#include "platform/Platform.h"

namespace tovila {

class HouseAdverts : public AdvertExtension {
 public:
  HouseAdverts(Stage& stage, Library& library, const Platform& platform);

  void initialise(const std::string& /*developerKey*/) override {}
  void initialisePlatform(const std::string& /*iosAppId*/) override {}

  bool isSupported() const override { return supported_; }
  bool supportsInterstitials() const override { return supported_; }
  bool supportsRewardedVideos() const override { return supported_; }

  std::unique_ptr<Advert> createInterstitial(const std::string& unitId,
                                             Advert::Listener listener) override;
  std::unique_ptr<Advert> createRewardedVideo(const std::string& unitId,
                                              Advert::Listener listener) override;
  std::unique_ptr<BannerAdvert> createBanner(const std::string& unitId,
                                             Advert::Listener listener) override;

 private:
  Stage& stage_;
  Library& library_;
  const Device& device_;
  bool supported_;
};

}  // namespace tovila
