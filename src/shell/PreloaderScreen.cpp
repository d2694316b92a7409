#include "shell/PreloaderScreen.h"

#include "engine/TextField.h"
#include "shell/GameRoot.h"

namespace tovila {
namespace {

constexpr int kDelaycount = 4;  // seconds
constexpr int kTotalFrameToLoad = Stage::kFrameRate * kDelaycount;

}  // namespace

void PreloaderScreen::enter() {
  // The title, which the game began to read as it started, goes on being read while the bar fills.
  root.readAhead({"startpage"});
  scope.listen(root.stage, event::kTick, "progressing", [this](Event&) { progressing(); });
}

void PreloaderScreen::progressing() {
  ++frameLoaded_;
  view().text("Loader_txt").setValue(std::to_string(100 * frameLoaded_ / kTotalFrameToLoad) + '%');
  view().child("loadbar/bar").scaleX = static_cast<double>(frameLoaded_) / kTotalFrameToLoad;
  if (frameLoaded_ < kTotalFrameToLoad) return;
  scope.unlisten(root.stage, event::kTick, "progressing");
  scope.every(1s, [this] { doLoadGame(); });
}

void PreloaderScreen::doLoadGame() {
  if (root.leaveui.resumeOn() || root.leaveui.backgroundMode()) return;
  root.preloaderActive = false;
  root.gotoAndStop("startpage");
}

}  // namespace tovila
