// The one banner of the run, and the sets of games that feed it. Each `show` uses the set that was
// got ready before it, and asks the service for the next.
#pragma once

#include "quindello/construct/Background.h"
#include "quindello/construct/Carousel.h"

namespace tovila::quindello {

class Banner {
 public:
  static constexpr int kThreeThumbs = 1;
  static constexpr int kCarousel = 2;

  explicit Banner(const BannerTools& tools) : tools_(tools), scope_(tools.client.stage) {}
  ~Banner() { detach(); }

  // The banner is built a moment later, if a set is ready by then.
  void show(const BannerLayout& layout, Node& host);
  void hide();
  bool built() const { return holder_ != nullptr; }

  void makeBackgrounds(const AuthAnswer& answer);
  // Replaces a set that has not been used, and starts loading the pictures.
  void prepare(BannerSet set);
  void forgetLayout() { layout_ = {}; }

  // Any version but `kThreeThumbs` is the carousel.
  int version = kCarousel;
  int align = 0;

 private:
  void check();  // builds the banner if it can, and asks for the next set
  void build(Node& host);
  void placeThreeThumbs();
  void detach();
  void getCampaign();
  void iconLoadedUpdBanner();  // a thumb's picture has arrived

  BannerTools tools_;
  BannerLayout layout_;
  std::weak_ptr<Node> host_;
  std::shared_ptr<Node> holder_;
  // What is shown, and what has been got ready.
  BannerSet dataLoaded_, dataNextLoaded_;
  Thumbs icons_, iconsNext_;
  std::unique_ptr<Background> bgH_, bgV_;  // horizontal and vertical
  std::unique_ptr<Carousel> carousel_;
  Scope scope_;
};

}  // namespace tovila::quindello
