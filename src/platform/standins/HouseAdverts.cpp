/*
 * Plays adverts on a sheet over the stage and tells the listener that came with the unit what
 * happens. A caller loads, waits for the Loaded notice and then shows; a full-screen advert is
 * used up by being shown, so the next show needs another load. The close button, the back key and
 * the end of a video all run one close, which removes the sheet and reports Closed. The banner
 * opens and closes its sheet without a notice.
 */
#include "platform/standins/HouseAdverts.h"

#include <cmath>

#include "platform/standins/Sheet.h"

namespace tovila {
namespace {

using Kind = AdvertNotice::Kind;

constexpr int kInvalidRequest = 1;
constexpr double kBannerHeight = 90;

struct Slot {
  Stage& stage;
  Library& library;
  std::string unitId;
  Advert::Listener listener;
};

// What the three kinds share: a sheet, and a load that ends a moment after it was started.
template <class Interface>
class HouseAdvert : public Interface {
 public:
  HouseAdvert(Slot slot, std::string clip, std::string name)
      : sheet(slot.stage, slot.library, std::move(clip), std::move(name)),
        slot_(std::move(slot)),
        scope_(slot_.stage) {}

  bool load() override {
    // The answer is put off, so the caller has its `true` back before the listener hears how the
    // load ended.
    scope_.after(0ms, [this] {
      loaded_ = !slot_.unitId.empty();
      notify(loaded_ ? AdvertNotice{Kind::Loaded} : AdvertNotice{Kind::Error, kInvalidRequest});
    });
    return true;
  }
  bool isLoaded() const override { return loaded_; }

 protected:
  void notify(const AdvertNotice& notice) const { slot_.listener(notice); }

  // Uses up the loaded advert. Null if there is none.
  Clip* openFullScreen() {
    // The flag is cleared as it is read, so a second show without a new load gets null and opens
    // nothing.
    if (!std::exchange(loaded_, false)) return nullptr;
    Clip& clip = sheet.open([this] { close(); });
    sheet.onClick("close", [this] { close(); });
    notify({Kind::Opened});
    return &clip;
  }

  void close() {
    sheet.close();
    notify({Kind::Closed});
  }

  Sheet sheet;

 private:
  Slot slot_;
  Scope scope_;
  bool loaded_ = false;
};

class Interstitial : public HouseAdvert<Advert> {
 public:
  explicit Interstitial(Slot slot)
      : HouseAdvert(std::move(slot), "adverts/cards:interstitial", "interstitial") {}

  void show() override {
    // The turn moves on only when a card has opened, so a show without a loaded advert skips no
    // dessert.
    if (Clip* card = openFullScreen()) offerNextDessert(*card, turn_);
  }

 private:
  int turn_ = 0;
};

class RewardedVideo : public HouseAdvert<Advert> {
 public:
  explicit RewardedVideo(Slot slot)
      : HouseAdvert(std::move(slot), "adverts/video:video", "rewardedVideo") {}

  void show() override {
    Clip* video = openFullScreen();
    if (!video) return;
    notify({Kind::VideoStarted});
    sheet.onTick([this, video] {
      // It waits for a player who has gone to another window.
      if (!video->stage()->active()) return;
      video->nextFrame();
      // Each tick moves one frame on, so the reward is given once, as the video reaches "earned".
      // A player who closes it before that frame gets Closed without Rewarded. If "earned" were
      // the last frame, the reward would still be reported before the close.
      if (video->currentFrame() == video->frameOf("earned")) notify({Kind::Rewarded, 1, "recipe"});
      if (video->currentFrame() == video->totalFrames()) close();
    });
  }
};

class Banner : public HouseAdvert<BannerAdvert> {
 public:
  Banner(Slot slot, const Device& device)
      : HouseAdvert(std::move(slot), "adverts/cards:banner", "banner"), device_(device) {}

  void place(Edge edge) override { edge_ = edge; }
  // Opened without a back action, so the keys stay with the game. The edge is read here, and a
  // later place() moves nothing until the next show.
  void show() override { sheet.open().y = edge_ == Edge::Top ? 0 : kStageHeight - kBannerHeight; }
  void hide() override { sheet.close(); }
  // The height is scaled from stage units to screen pixels: on a screen twice as high as the
  // stage, 90 becomes 180.
  Pixels size() const override {
    return {device_.screenWidth,
            static_cast<int>(std::lround(kBannerHeight * device_.screenHeight / kStageHeight))};
  }

 private:
  const Device& device_;
  Edge edge_ = Edge::Bottom;
};

}  // namespace

// The setting is read once, here, so a later change to it has no effect on this object.
HouseAdverts::HouseAdverts(Stage& stage, Library& library, const Platform& platform)
    : stage_(stage),
      library_(library),
      device_(platform.device),
      supported_(platform.settings.text("adverts") != "off") {}

std::unique_ptr<Advert> HouseAdverts::createInterstitial(const std::string& unitId,
                                                         Advert::Listener listener) {
  return std::make_unique<Interstitial>(Slot{stage_, library_, unitId, std::move(listener)});
}

std::unique_ptr<Advert> HouseAdverts::createRewardedVideo(const std::string& unitId,
                                                          Advert::Listener listener) {
  return std::make_unique<RewardedVideo>(Slot{stage_, library_, unitId, std::move(listener)});
}

std::unique_ptr<BannerAdvert> HouseAdverts::createBanner(const std::string& unitId,
                                                         Advert::Listener listener) {
  return std::make_unique<Banner>(Slot{stage_, library_, unitId, std::move(listener)}, device_);
}

}  // namespace tovila
