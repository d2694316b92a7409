/*
 * Runs one advert banner and draws a frame of two strips around it. create() makes the view and
 * show() loads and places it, but the frame waits for the Loaded notice, because the banner's size
 * is read then. Every later load, such as one from refresh(), builds the frame anew. adIsVisible_
 * remembers what was asked for, so a banner that finishes loading while hidden gets its strips
 * without showing them.
 */
#include "services/adverts/FramedBanner.h"

#include "engine/Shapes.h"

namespace tovila {
namespace {

// In screen pixels.
constexpr double SUB_BANNER_SPACE = 16;
constexpr double kAdditionalHeight = 8;
constexpr Colour kSubBannerColor{0x000000};
constexpr Colour kAdditionalColor{0xF4DE28};

std::shared_ptr<Node> strip(std::string name, double top, double height, Colour colour) {
  auto box = std::make_shared<Box>(Rect{0, top, kStageWidth, height}, colour);
  box->name = std::move(name);
  return box;
}

}  // namespace

void FramedBanner::create(AdvertExtension& extension, const std::string& unitId,
                          Action leftApplication) {
  leftApplication_ = std::move(leftApplication);
  adView_ = extension.createBanner(unitId, [this](const AdvertNotice& notice) { hear(notice); });
}

void FramedBanner::destroy() {
  // This may be called from inside one of the banner's own notices.
  if (adView_) {
    adView_->hide();
    stage_.retire(std::move(adView_));
  }
  // The strips leave the stage before the list is cleared, as the list is how showFrame finds
  // them.
  showFrame(false);
  frame_.clear();
}

void FramedBanner::show(BannerAdvert::Edge edge) {
  if (!adView_) {
    log_("[WARNING] no banner Id set in constructor!");
    return;
  }
  // Set before load(), because buildFrame reads it when the Loaded notice comes.
  edge_ = edge;
  adView_->load();
  adView_->place(edge);
  log_(edge == BannerAdvert::Edge::Top ? "->display ad top..." : "->display ad bottom center...");
  adIsVisible_ = true;
  adView_->show();
}

void FramedBanner::refresh() {
  log_("Refreshing banner ad.");
  if (adView_) adView_->load();
}

void FramedBanner::setVisibility(bool visible) {
  log_("Toggle visibility.");
  adIsVisible_ = visible;
  showFrame(visible);
  if (!adView_)
    log_("cant change visibility - do you have an ad loaded?");
  else if (visible)
    adView_->show();
  else
    adView_->hide();
}

void FramedBanner::toggleVisibility() {
  setVisibility(!adIsVisible_);
  // Without a banner the flag is turned back, so it ends as it began: true, then false, then true.
  if (!adView_) adIsVisible_ = !adIsVisible_;
}

void FramedBanner::hear(const AdvertNotice& notice) {
  // destroy() moves the view out, so a notice that comes after it ends here.
  if (!adView_) return;
  using enum AdvertNotice::Kind;
  switch (notice.kind) {
    case Loaded: buildFrame(); break;
    case Error:
      log_("Error receiving banner ad, error code: " + std::to_string(notice.number));
      break;
    case Opened: log_("Banner Opened"); break;
    case Closed: log_("Banner Closed."); break;
    case LeftApplication:
      log_("Banner Leave Application.");
      leftApplication_();
      // leftApplication_() may have called destroy(), so the view is tested again.
      if (adView_) adView_->hide();
      break;
    default: break;
  }
}

void FramedBanner::buildFrame() {
  const auto [width, height] = adView_->size();
  log_("Banner Received");
  log_("Banner Dimensions: " + std::to_string(width) + " x " + std::to_string(height));

  // Turns screen pixels into stage units. If the stage were 800 high on a 1600-pixel screen, a
  // 100-pixel banner would give a band of (100 + 16) * 0.5 = 58 and a line of 4; at the bottom
  // edge the band would start at 742 and the line at 738.
  const double unitsPerPixel = static_cast<double>(kStageHeight) / device_.screenHeight;
  const double band = (height + SUB_BANNER_SPACE) * unitsPerPixel;
  const double line = kAdditionalHeight * unitsPerPixel;
  const bool top = edge_ == BannerAdvert::Edge::Top;
  // Takes the strips of an earlier load off the stage before the list that holds them is replaced.
  showFrame(false);
  frame_ = {strip("subBanner", top ? 0 : kStageHeight - band, band, kSubBannerColor),
            strip("secondBanner", top ? band : kStageHeight - band - line, line, kAdditionalColor)};
  // A banner that was hidden while it loaded must not leave an empty frame over the game.
  showFrame(adIsVisible_);
}

void FramedBanner::showFrame(bool shown) {
  for (const auto& part : frame_) {
    if (shown)
      stage_.addChild(part);
    else
      part->removeFromParent();
  }
}

}  // namespace tovila
