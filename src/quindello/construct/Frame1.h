// A banner's thumb: one game's picture, which opens the game's store page. It shows nothing until
// the picture has arrived.
#pragma once

#include "quindello/construct/LoadThumb.h"

namespace tovila::quindello {

class Frame1 {
 public:
  Frame1(const BannerTools& tools, BannerGame game, double size, Action arrived);
  ~Frame1() { view_->removeFromParent(); }

  const std::string& game_id() const { return game_.game_id; }
  const std::string& campaign_id() const { return game_.campaign_id; }

  // A picture that is still on its way keeps the size that the thumb was made with, if it had one.
  void place(Node& container, Point corner, double size);
  void detach() { view_->removeFromParent(); }

 private:
  void show(const Bitmap& picture);
  void resize(double size);
  void tap();

  BannerTools tools_;
  BannerGame game_;
  Identity identity_;
  std::shared_ptr<Clip> view_;
  LoadThumb loader_;
  Scope scope_;
};

using Thumbs = std::vector<std::unique_ptr<Frame1>>;

// No banner shows more pictures than this, however many games its set has.
inline constexpr std::size_t kThumbsShown = 3;

}  // namespace tovila::quindello
