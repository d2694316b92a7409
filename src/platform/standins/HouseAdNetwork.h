// Stands in for the second advert service with the game's own desserts, and contacts no one. A
// screen that was not cached first fails to show.
#pragma once

#include "platform/AdNetwork.h"
#include "platform/standins/Sheet.h"

namespace tovila {

class HouseAdNetwork : public AdNetwork {
 public:
  HouseAdNetwork(Stage& stage, Library& library);

  void start(const std::string& appId, const std::string& appSignature, Listener listener) override;
  void setAutoCache(bool on) override { autoCache_ = on; }
  void cacheInterstitial() override { interstitial_.cached = true; }
  void showInterstitial() override;
  void cacheMoreApps() override { moreApps_.cached = true; }
  void showMoreApps() override { show(moreApps_); }

 private:
  struct Page {
    Sheet sheet;
    Event dismissed, closed, clicked, failed;
    bool cached = false;
  };

  Clip* show(Page& page);

  Page interstitial_;
  Page moreApps_;
  Listener listener_ = [](Event) {};
  bool autoCache_ = false;
  int turn_ = 4;  // out of step with the other service's desserts
  Scope scope_;
};

}  // namespace tovila
