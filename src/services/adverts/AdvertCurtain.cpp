/*
 * Covers the stage while an interstitial is awaited and shown, then fades the covers away. The
 * loading overlay counts unpaused ticks and calls its callback when the bar is full; an advert
 * that opens lays a black box over the stage. On closing, the overlay fades first and the box
 * after it, or the box alone if there is no overlay. waiting_ holds from showOverlay until the
 * overlay starts to fade or is removed. overlayScope_ ends with the overlay, while scope_ carries
 * the box's fade beyond it.
 */
#include "services/adverts/AdvertCurtain.h"

#include "engine/Shapes.h"

namespace tovila {
namespace {

constexpr int kFramesToLoad = Stage::kFrameRate * 3;
constexpr std::string_view kCount = "showLoadingCallBack";

void keepPresses(Scope& scope, Node& node) {
  scope.listen(node, event::kDown, [](Event& event) { event.stopPropagation(); });
}

}  // namespace

void AdvertCurtain::showOverlay(const std::string& clip, std::function<bool()> paused,
                                Action full) {
  dropOverlay();
  loadingMc_ = library_.make("adverts/loading:" + clip);
  loadingMc_->name = "loadingAd";
  stage_.addChild(loadingMc_);
  keepPresses(overlayScope_, *loadingMc_);
  waiting_ = true;
  frameLoaded_ = 0;

  Node& bar = loadingMc_->child("loadbar/bar");
  bar.scaleX = 0;
  const auto count = [this, &bar, paused = std::move(paused), full = std::move(full)](Event&) {
    if (!paused()) ++frameLoaded_;
    bar.scaleX = static_cast<double>(frameLoaded_) / kFramesToLoad;
    if (frameLoaded_ < kFramesToLoad) return;
    // Stop counting before full(), or the next tick would find the bar still full and call it
    // again.
    overlayScope_.unlisten(stage_, event::kTick, kCount);
    full();
  };
  overlayScope_.listen(stage_, event::kTick, kCount, count);
}

void AdvertCurtain::removeOverlay() {
  waiting_ = false;
  // The tick listener refers to the clip's bar, so it has to go before the clip does.
  overlayScope_.reset();
  if (loadingMc_) std::exchange(loadingMc_, nullptr)->removeFromParent();
}

void AdvertCurtain::advertRefused() {
  if (loadingMc_) fadeOverlay(500ms, 2000ms);
}

void AdvertCurtain::dropOverlay() {
  // The cover of a closed advert waits for the overlay's fade, which will now never end.
  if (loadingMc_ && !waiting_ && transitionRec_) fadeCover(0ms);
  removeOverlay();
}

void AdvertCurtain::advertOpened() {
  log_("Adding black transition scene");
  if (transitionRec_) transitionRec_->removeFromParent();
  transitionRec_ = std::make_shared<Box>(Rect{0, 0, kStageWidth, kStageHeight}, Colour{0});
  transitionRec_->name = "transitionRec";
  stage_.addChild(transitionRec_);
  keepPresses(scope_, *transitionRec_);
  if (!loadingMc_) return;
  for (const char* name : {"loading_txt", "wait_txt", "loadbar", "hoppers"})
    loadingMc_->child(name).visible = false;
}

void AdvertCurtain::advertClosed() {
  if (loadingMc_)
    fadeOverlay(0ms, 500ms);
  else
    fadeCover(500ms);
}

void AdvertCurtain::fadeOverlay(Millis delay, Millis duration) {
  waiting_ = false;
  // A bar that is still filling must not reach its end and call full() during the fade.
  overlayScope_.unlisten(stage_, event::kTick, kCount);
  // removeOverlay() comes last, since it resets the scope to which this callback belongs.
  fadeOut(overlayScope_, *loadingMc_, delay, duration, [this] {
    fadeCover(0ms);
    removeOverlay();
  });
}

void AdvertCurtain::fadeCover(Millis delay) {
  // Emptied before the fade, so that an advert opening meanwhile makes a new box and leaves the
  // fading one alone.
  const std::shared_ptr<Node> cover = std::exchange(transitionRec_, nullptr);
  if (cover)
    fadeOut(scope_, *cover, delay, 1500ms, [node = cover.get()] { node->removeFromParent(); });
  else
    log_("transitionRec doesnt exist");
}

// Presses pass through from halfway into the fade: after advertRefused that is 500ms + 2000ms / 2
// = 1500ms.
void AdvertCurtain::fadeOut(Scope& scope, Node& node, Millis delay, Millis duration, Action done) {
  scope.tween(node, {.alpha = 0, .duration = duration, .delay = delay, .done = std::move(done)});
  // By then the screen shows through so well that a child starts to tap it.
  scope.after(delay + duration / 2,
              [fading = node.shared_from_this()] { fading->input = Input::None; });
}

}  // namespace tovila
