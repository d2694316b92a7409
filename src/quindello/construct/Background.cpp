#include "quindello/construct/Background.h"

#include "engine/Shapes.h"

namespace tovila::quindello {
namespace {

constexpr int kLong = 780;
constexpr int kShort = 300;

}  // namespace

Background::Background(const BannerTools& tools, bool horizontal, const AuthAnswer& answer)
    : box_(horizontal ? Rect{0, 0, kLong, kShort} : Rect{0, 0, kShort, kLong}),
      loader_(tools, horizontal ? answer.image_h : answer.image_v, 2 * kLong,
              [this](const Bitmap& picture) {
                view_->addChild(std::make_shared<Image>(picture, box_));
              }) {
  view_->name = "background";
}

void Background::place(Node& holder, double width, double height) {
  view_->scaleX = width / box_.width;
  view_->scaleY = height / box_.height;
  holder.addChild(view_);
}

}  // namespace tovila::quindello
