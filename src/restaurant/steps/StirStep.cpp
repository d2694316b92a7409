#include "restaurant/steps/StirStep.h"

#include <algorithm>

#include "shell/GameRoot.h"

namespace tovila {
namespace {

// How far the part of the bowl that is held, `inHand`, goes with the hand either way.
constexpr double kReach = 60;

}  // namespace

void StirStep::start() {
  showHints(true);
  stage.onPress(bowl_, [this] { stir(true); });
  stage.scope.listen(stage.root.stage, event::kUp, [this](Event&) {
    if (stirring_) stir(false);
    mixCnt_ = 0;
  });
  stage.scope.listen(stage.root.stage, event::kMove, [this](Event&) {
    if (!stirring_) return;
    follow();
    clickcmove();
  });
}

// While the player works, the tool moves in their hand and the way alone is the cue: the finger
// that shows how comes back when they let go.
void StirStep::stir(bool stirring) {
  stirring_ = stirring;
  stage.clip("hint").visible = !stirring;
  pressedAt_ = stage.root.stage.pointer().position();
  if (Node* held = bowl_.find("inHand")) held->moveTo({});
}

// What is held goes with the hand, as far as it can.
void StirStep::follow() const {
  Node* held = bowl_.find("inHand");
  if (!held) return;
  const Point moved = stage.root.stage.pointer().position() - pressedAt_;
  const double scale = held->parent()->toStage().scaleX();
  held->x = std::clamp(moved.x / scale, -kReach, kReach) * row.follows.x;
  held->y = std::clamp(moved.y / scale, -kReach, kReach) * row.follows.y;
}

void StirStep::clickcmove() {
  if (++mixCnt_ < row.moves) return;
  mixCnt_ = 0;
  // One frame at a time, so that the sounds on the way are heard.
  for (int i = 0; i < row.bowlFrames; ++i) bowl_.nextFrame();
  for (int i = 0; i < row.loaderFrames; ++i) loader_.nextFrame();
  loader_.visible = true;
  if (loader_.currentFrame() >= row.loaderFull) finish();
}

void StirStep::finish() {
  stir(false);
  showHints(false);
  loader_.visible = false;
  loader_.gotoAndStop(1);
  stage.root.sounds.stopCommon();
  bowl_.gotoAndStop(row.lastFrame);
  stage.disarm(bowl_);
  stage.scope.after(1s, [this] { stage.nextStep(); });
}

void StirStep::showHints(bool shown) const {
  stage.clip("hint").visible = stage.clip("hint_mc").visible = shown;
}

}  // namespace tovila
