#include "quindello/construct/Frame1.h"

#include "engine/Shapes.h"

namespace tovila::quindello {
namespace {

constexpr double kDrawnSize = 100;
constexpr int kPixels = 320;

}  // namespace

Frame1::Frame1(const BannerTools& tools, BannerGame game, double size, Action arrived)
    : tools_(tools),
      game_(std::move(game)),
      identity_(tools.service.identity),
      view_(tools.client.library.make("quindello/banner:thumb")),
      loader_(tools, game_.icon, kPixels,
              [this, arrived = std::move(arrived)](const Bitmap& picture) {
                show(picture);
                arrived();
              }),
      scope_(tools.client.stage) {
  view_->name = "thumb";
  view_->input = Input::Whole;
  view_->buttonMode = true;
  view_->visible = false;
  resize(size);
  scope_.listen(*view_, event::kUp, [this](Event&) { tap(); });
}

void Frame1::place(Node& container, Point corner, double size) {
  if (view_->visible || view_->scaleX <= 0) resize(size);
  view_->moveTo(corner);
  container.addChild(view_);
}

void Frame1::show(const Bitmap& picture) {
  Node& skeleton = view_->child("skeleton");
  skeleton.parent()->addChild(std::make_shared<Image>(picture, skeleton.localBounds()));
  skeleton.visible = false;
  view_->visible = true;
}

void Frame1::resize(double size) { view_->setScale(size / kDrawnSize); }

void Frame1::tap() {
  tools_.client.dispatcher.dispatch(Events::BANNER_CLICKED);
  tools_.service.bannerClick(game_, identity_);
  tools_.client.openStore(game_.market_url);
}

}  // namespace tovila::quindello
