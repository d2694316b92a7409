// The banner that shows one game at a time. It moves on every five seconds while it is seen, and
// its arrows move it at once. One carousel serves every banner of the run.
#pragma once

#include <set>

#include "quindello/construct/BannerLayout.h"
#include "quindello/construct/Frame1.h"

namespace tovila::quindello {

class Carousel {
 public:
  // It shows whatever the set and its thumbs hold at the time.
  Carousel(const BannerTools& tools, const BannerSet& set, const Thumbs& thumbs);

  // `align` is -1 for the start of the banner, 0 for its middle and 1 for its end.
  void start(Node& holder, const BannerLayout& layout, int align);
  void stop();
  // Shows the present game anew, since a picture has arrived.
  void refresh();

 private:
  void arrange(const BannerLayout& layout, int align);
  void update();
  void showGame(int step, bool withEffect = true);

  BannerTools tools_;
  const BannerSet& set_;
  const Thumbs& thumbs_;
  std::shared_ptr<Clip> clip_;
  int iconInxNow_ = 0;  // the game that is shown
  // In seconds: since the last move, and left to wait after an arrow.
  double time_ = 0;
  double pause_ = 0;
  std::set<std::string> reported_;
  Scope scope_;
};

}  // namespace tovila::quindello
