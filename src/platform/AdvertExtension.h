// The advert service as the game sees it: full-screen interstitials, rewarded videos and a banner.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tovila {

struct AdvertNotice {
  enum class Kind { Loaded, Error, Opened, VideoStarted, Rewarded, Closed, LeftApplication };

  Kind kind;
  // The code of an error, or the amount of a reward.
  int number = 0;
  std::string rewardType;
};

// One advert slot, loaded and shown any number of times. `Opened` and `Rewarded` come before
// `Closed`, and a full-screen advert that has been shown is not loaded until the next load ends.
class Advert {
 public:
  using Listener = std::function<void(const AdvertNotice&)>;

  virtual ~Advert() = default;

  // False if the load cannot even be started.
  virtual bool load() = 0;
  virtual bool isLoaded() const = 0;
  virtual void show() = 0;
};

// As wide as the screen, at a height of the service's choosing. Destroying it removes it.
class BannerAdvert : public Advert {
 public:
  enum class Edge { Top, Bottom };
  struct Pixels {
    int width = 0;
    int height = 0;
  };

  virtual void place(Edge edge) = 0;
  virtual void hide() = 0;
  virtual Pixels size() const = 0;
};

class AdvertExtension {
 public:
  virtual ~AdvertExtension() = default;

  virtual void initialise(const std::string& developerKey) = 0;
  virtual void initialisePlatform(const std::string& iosAppId) = 0;

  virtual bool isSupported() const = 0;
  virtual bool supportsInterstitials() const = 0;
  virtual bool supportsRewardedVideos() const = 0;

  virtual std::unique_ptr<Advert> createInterstitial(const std::string& unitId,
                                                     Advert::Listener listener) = 0;
  virtual std::unique_ptr<Advert> createRewardedVideo(const std::string& unitId,
                                                      Advert::Listener listener) = 0;
  virtual std::unique_ptr<BannerAdvert> createBanner(const std::string& unitId,
                                                     Advert::Listener listener) = 0;
};

}  // namespace tovila
