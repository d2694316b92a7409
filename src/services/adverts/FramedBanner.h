// The advert banner with the black band behind it and the thin line along it. Without a banner,
// which is how the game's own settings have it, every operation only logs.
#pragma once

#include "engine/Stage.h"
#include "platform/AdvertExtension.h"
#include "platform/Device.h"
#include "services/adverts/AdvertLog.h"

namespace tovila {

class FramedBanner {
 public:
  FramedBanner(Stage& stage, const Device& device, AdvertLog log)
      : stage_(stage), device_(device), log_(log) {}

  void create(AdvertExtension& extension, const std::string& unitId, Action leftApplication);
  // For good.
  void destroy();

  void show(BannerAdvert::Edge edge);
  void refresh();
  void setVisibility(bool visible);
  void toggleVisibility();
  bool adIsVisible() const { return adIsVisible_; }

 private:
  void hear(const AdvertNotice& notice);
  void buildFrame();
  void showFrame(bool shown);

  Stage& stage_;
  const Device& device_;
  AdvertLog log_;
  Action leftApplication_;
  std::unique_ptr<BannerAdvert> adView_;
  BannerAdvert::Edge edge_ = BannerAdvert::Edge::Bottom;
  std::vector<std::shared_ptr<Node>> frame_;  // the band, then the line
  bool adIsVisible_ = true;
};

}  // namespace tovila
