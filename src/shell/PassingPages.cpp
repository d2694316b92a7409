/*
 * Both pages jump to next_, one from the callback of its advert break, the other straight from
 * enter().
 */
#include "shell/PassingPages.h"

#include "shell/GameRoot.h"

namespace tovila {

AdvertBreakPage::AdvertBreakPage(GameRoot& root, std::string next)
    : Screen(root, kClip), next_(std::move(next)), advert_(root) {}

void AdvertBreakPage::enter() {
  root.readAhead({next_});
  drawPose();
  advert_.breakInterstitial([this] { gameLoading(); });
}

void AdvertBreakPage::gameLoading() { root.gotoAndStop(next_); }

void AdvertBreakPage::drawPose() {
  Clip& pose = view().clip("pose");
  // Both bounds can be drawn, which suits frames counted from 1; the clip needs at least one
  // frame.
  const int randomval = std::uniform_int_distribution(1, pose.totalFrames())(root.platform.random);
  pose.gotoAndStop(randomval);
  root.platform.log.write(std::to_string(randomval));
}

ReplayPage::ReplayPage(GameRoot& root, std::string next)
    : Screen(root, kClip), next_(std::move(next)) {}

// Runs inside the jump that entered this page. The current label is already this page's own, so
// going back to the screen just left is no repeat.
void ReplayPage::enter() { root.gotoAndStop(next_); }

}  // namespace tovila
