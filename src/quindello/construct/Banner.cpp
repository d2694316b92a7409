#include "quindello/construct/Banner.h"

#include <algorithm>

#include "engine/Shapes.h"

namespace tovila::quindello {
namespace {

constexpr Millis kBuildDelay = 100ms;
constexpr double kCarouselThumbSize = 140;
// Each thumb starts a download at once, so a set cannot have as many as it likes.
constexpr std::size_t kMostThumbs = 24;

}  // namespace

void Banner::show(const BannerLayout& layout, Node& host) {
  layout_ = layout;
  host_ = host.weak_from_this();
  scope_.after(kBuildDelay, [this] { check(); });
}

void Banner::hide() {
  // A banner that is still to come is called off too, or it would be reported without being seen.
  host_.reset();
  dataLoaded_ = {};
  icons_.clear();
  detach();
}

void Banner::detach() {
  if (carousel_) carousel_->stop();
  if (holder_) std::exchange(holder_, nullptr)->removeFromParent();
}

void Banner::makeBackgrounds(const AuthAnswer& answer) {
  bgH_ = std::make_unique<Background>(tools_, true, answer);
  bgV_ = std::make_unique<Background>(tools_, false, answer);
}

void Banner::prepare(BannerSet set) {
  dataNextLoaded_ = std::move(set);
  iconsNext_.clear();
  const double size = version == kThreeThumbs ? layout_.thumbSize : kCarouselThumbSize;
  const std::size_t count = std::min(dataNextLoaded_.total, kMostThumbs);
  for (const BannerGame& game : std::span(dataNextLoaded_.games).first(count)) {
    iconsNext_.push_back(
        std::make_unique<Frame1>(tools_, game, size, [this] { iconLoadedUpdBanner(); }));
  }
}

void Banner::check() {
  if (const auto host = host_.lock(); host && !dataNextLoaded_.games.empty()) {
    dataLoaded_ = std::exchange(dataNextLoaded_, {});
    icons_ = std::exchange(iconsNext_, {});
    build(*host);
  }
  getCampaign();
}

void Banner::build(Node& host) {
  detach();
  holder_ = std::make_shared<Node>();
  holder_->name = "quindelloBanner";
  holder_->moveTo({layout_.area.x, layout_.area.y});
  // Unseen, but it takes the taps between and beside the thumbs, so that they do not reach
  // whatever lies under the banner.
  holder_->addChild(std::make_shared<Zone>(layout_.container)).name = "thumbsContainer";
  if (version == kThreeThumbs) {
    placeThreeThumbs();
  } else {
    if (!carousel_) carousel_ = std::make_unique<Carousel>(tools_, dataLoaded_, icons_);
    carousel_->start(*holder_, layout_, align);
  }
  Event placed{.type = Events::BANNER_PLACED};
  host.addChild(holder_).bubble(placed);
}

void Banner::placeThreeThumbs() {
  tools_.service.impressionBannerV1(dataLoaded_);
  if (const auto& background = layout_.horizontal() ? bgH_ : bgV_)
    background->place(*holder_, layout_.area.width, layout_.area.height);
  const Point origin{layout_.container.x, layout_.container.y};
  const auto corners = layout_.fitThumbs();
  for (std::size_t i = 0; i < std::min(icons_.size(), kThumbsShown); ++i)
    icons_[i]->place(*holder_, origin + corners[i], layout_.thumbSize);
}

void Banner::getCampaign() {
  // The client has no key until it is started.
  if (tools_.service.identity.key.empty()) return;
  tools_.service.getCampaign([this](const std::string& text) {
    auto set = readBannerSet(text);
    if (!set) throw badAnswer("getCampaign", text);
    prepare(std::move(*set));
  });
}

void Banner::iconLoadedUpdBanner() {
  if (carousel_) carousel_->refresh();
}

}  // namespace tovila::quindello
