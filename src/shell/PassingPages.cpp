#include "shell/PassingPages.h"

#include "shell/GameRoot.h"

namespace tovila {

AdvertBreakPage::AdvertBreakPage(GameRoot& root, std::string next, const std::string& art)
    : Screen(root, "shell/advert-break:" + art), next_(std::move(next)), advert_(root) {}

void AdvertBreakPage::enter() {
  drawPose();
  for (const char* button : {"panel01/nextBtn01", "panel03/nextBtn03"})
    if (Node* found = view().find(button)) arm(*found);
  advert_.breakInterstitial([this] { gameLoading(); });
}

void AdvertBreakPage::gameLoading() { root.gotoAndStop(next_); }

void AdvertBreakPage::call(const std::string& step) {
  if (step == next_)
    gameLoading();
  else
    Screen::call(step);
}

void AdvertBreakPage::drawPose() {
  Clip& pose = view().clip("pose");
  const int randomval = std::uniform_int_distribution(1, pose.totalFrames())(root.platform.random);
  pose.gotoAndStop(randomval);
  root.platform.log.write(std::to_string(randomval));
}

ReplayPage::ReplayPage(GameRoot& root, std::string next)
    : Screen(root, "shell/root:nothing"), next_(std::move(next)) {}

void ReplayPage::enter() { root.gotoAndStop(next_); }

}  // namespace tovila
