/*
 * Moves the bowl on by one frame per tick while the pointer is held. The press and release
 * listeners only switch `mixVar_` and the sound through hold, and the tick listener does the
 * mixing until the end frame is near.
 */
#include "restaurant/steps/HoldMixStep.h"

#include "shell/GameRoot.h"

namespace tovila {

void HoldMixStep::start() {
  Clip& hint = stage.clip("hint");
  hint.visible = true;
  hint.gotoAndPlay(2);
  stage.onCall("tweenfun" + stage.row.code, [this] { stage.nextStep(); });
  stage.scope.after(100ms, [this] { mixpress1(); });
}

void HoldMixStep::mixpress1() {
  armed_ = stage.bgclip.buttonMode = true;
  // `armed_` is read at the time of the press, so once the mixing is over a press passes false and
  // changes nothing.
  stage.scope.listen(stage.root.view(), event::kDown, [this](Event&) { hold(armed_); });
  stage.scope.listen(stage.root.stage, event::kUp, [this](Event&) { hold(false); });
  stage.scope.listen(stage.root.stage, event::kTick, [this](Event&) {
    if (mixVar_) mixCallFun1();
  });
}

void HoldMixStep::hold(bool held) {
  // Only a change of state gets past here, so the loop sound is started once per hold.
  if (held == mixVar_) return;
  mixVar_ = held;
  if (!held)
    stage.root.sounds.stopCommon();
  else if (!row.loop.empty())
    stage.root.sounds.commonSnd(row.loop);
}

void HoldMixStep::mixCallFun1() {
  // The hold is over before the bowl enters its end frame, whose own script has the last word.
  if (bowl_.currentFrame() + 1 >= row.endFrame) {
    // With `endFrame` at 40 this runs on frame 39, and the nextFrame below then enters 40. With
    // `mixVar_` false, later ticks leave the bowl alone.
    hold(false);
    armed_ = stage.bgclip.buttonMode = false;
    stage.clip("hint").visible = false;
  }
  bowl_.nextFrame();
}

}  // namespace tovila
