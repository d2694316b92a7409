#include "quindello/construct/Carousel.h"

#include <algorithm>

namespace tovila::quindello {
namespace {

// The art's box, whose origin is the middle of its top.
constexpr double kWidth = 290;
constexpr double kHeight = 240;
constexpr double kThumbSize = 140;
constexpr double kSeconds = 5;
constexpr int kNameSize = 15;
constexpr const char* kFlourishes[] = {"bee", "fx"};

}  // namespace

Carousel::Carousel(const BannerTools& tools, const BannerSet& set, const Thumbs& thumbs)
    : tools_(tools),
      set_(set),
      thumbs_(thumbs),
      clip_(tools.client.library.make("quindello/banner:McQuindelloBanner")),
      scope_(tools.client.stage) {
  clip_->name = "bannerMc";
  for (const int step : {-1, 1}) {
    Node& arrow = clip_->child(step < 0 ? "btnLeft" : "btnRight");
    arrow.buttonMode = true;
    scope_.listen(arrow, event::kDown, [this, step](Event&) {
      showGame(step);
      pause_ = kSeconds;
    });
  }
  scope_.listen(tools.client.stage, event::kTick, [this](Event&) { update(); });
  tools.client.loc.locText(clip_->text("txtMG"), LocQUINDELLO::IDS_TR_MORE_GAMES, 1, TextCase::Up);
}

void Carousel::start(Node& holder, const BannerLayout& layout, int align) {
  tools_.client.loc.loadCookiesOrUseOSlangOrSetDefault();
  arrange(layout, align);
  holder.addChild(clip_);
  reported_.clear();
  pause_ = time_ = 0;
  iconInxNow_ = 0;
  showGame(0);
}

void Carousel::arrange(const BannerLayout& layout, int align) {
  const double scale = layout.horizontal() ? layout.container.height * 1.15 / kHeight
                                           : layout.container.width / kWidth;
  clip_->setScale(scale);
  const bool known = align >= -1 && align <= 1;
  const double share = (align + 1.0) / 2;
  if (layout.horizontal()) {
    clip_->y = 0;
    if (known) clip_->x = kWidth * scale / 2 + share * (layout.area.width - kWidth * scale);
  } else {
    clip_->x = layout.area.width / 2;
    if (known) clip_->y = share * (layout.area.height - kHeight * scale);
  }
}

void Carousel::stop() {
  for (const char* name : kFlourishes) clip_->clip(name).stop();
  clip_->removeFromParent();
}

void Carousel::refresh() {
  if (clip_->parent()) showGame(0, false);
}

void Carousel::update() {
  if (tools_.client.appDeactivatedNow || !clip_->shown()) return;
  // A shade less than a frame lasts, so that rounding never decides on which frame the wait ends.
  constexpr double kFrame = 1 / (Stage::kFrameRate + 0.001);
  if (pause_ > 0) {
    pause_ -= kFrame;
    return;
  }
  time_ += kFrame;
  if (time_ < kSeconds) return;
  time_ = 0;
  showGame(1);
}

void Carousel::showGame(int step, bool withEffect) {
  const int count = static_cast<int>(set_.games.size());
  if (count == 0) return;
  if (step == 0)
    for (const char* name : kFlourishes) clip_->clip(name).gotoAndPlay(1);
  iconInxNow_ = (iconInxNow_ + step + count) % count;
  const BannerGame& game = set_.games[iconInxNow_];

  Frame1* chosen = nullptr;
  for (const auto& thumb : std::span(thumbs_).first(std::min(thumbs_.size(), kThumbsShown))) {
    thumb->detach();
    if (!chosen && thumb->campaign_id() == game.campaign_id && thumb->game_id() == game.game_id)
      chosen = thumb.get();
  }
  tools_.client.loc.writeInArea(clip_->text("txt"), inCase(game.name, TextCase::Up), 1, kNameSize);
  if (reported_.insert(game.pair()).second) tools_.service.impressionBannerV2(game);

  Node& frame = clip_->child("icoCont");
  if (chosen) chosen->place(frame, {}, kThumbSize);
  Clip& shine = frame.clip("osv");
  shine.raise();
  if (withEffect) shine.gotoAndPlay(1);
}

}  // namespace tovila::quindello
