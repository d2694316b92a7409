// The picture behind the three-thumb banner, as the service's authorisation names it.
#pragma once

#include "quindello/construct/LoadThumb.h"

namespace tovila::quindello {

class Background {
 public:
  Background(const BannerTools& tools, bool horizontal, const AuthAnswer& answer);

  // Stretches it to the size, whether or not the picture has arrived.
  void place(Node& holder, double width, double height);

 private:
  Rect box_;
  std::shared_ptr<Node> view_ = std::make_shared<Node>();
  LoadThumb loader_;
};

}  // namespace tovila::quindello
