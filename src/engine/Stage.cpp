/*
 * Drives time and input through the tree. `advance` moves the clock in steps that stop at each
 * tick, and `tick` then runs clips, tweens, transitions and listeners in that order. The list of
 * lively clips is kept between ticks until `reshape` or `reviseLively` marks it stale. Retired
 * objects are let go when the outermost `Turn` ends.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <atomic>

#include "engine/Clip.h"

namespace tovila {
namespace {

// The clips that a tick has work for.
void collectLively(const Node& node, std::vector<Clip*>& clips) {
  for (const auto& child : node.children()) {
    Clip* clip = child->asClip();
    if (clip && clip->lively()) clips.push_back(clip);
    collectLively(*child, clips);
  }
}

}  // namespace

Stage::Turn::~Turn() {
  if (--stage_.turns_ > 0) return;
  // A destructor may retire more.
  while (!stage_.retired_.empty()) std::exchange(stage_.retired_, {}).clear();
}

Stage::Stage() {
  name = "stage";
  setStage(this);
  reshape();
}

void Stage::reshape() {
  static std::atomic<std::uint64_t> last;
  shape_ = ++last;
  livelyKnown_ = false;
}

Millis Stage::untilNextTick() const {
  // Counted from the start rather than from the last tick, so rounding does not add up: ticks fall
  // at 33, 66 and 100 ms.
  return Millis((ticks_ + 1) * 1000 / kFrameRate) - clock_.now();
}

void Stage::advance(Millis time) {
  const Millis end = clock_.now() + time;
  while (clock_.now() < end) {
    const Turn turn(*this);
    clock_.advanceTo(std::min(end, clock_.now() + untilNextTick()));
    if (untilNextTick() <= 0ms) tick();
  }
}

const std::vector<Clip*>& Stage::livelyClips() {
  if (!livelyKnown_) {
    lively_.clear();
    collectLively(*this, lively_);
    livelyKnown_ = true;
  }
  return lively_;
}

void Stage::tick() {
  ++ticks_;
  // A copy, as the clips may change the tree while they advance.
  const std::vector<Clip*> clips = livelyClips();
  for (Clip* clip : clips) clip->advance();
  tweens_.update();
  transitions_.update();
  dispatch(event::kTick);
  for (Clip* clip : clips) clip->followAnchors();
}

bool Stage::pressKey(Key key) {
  const Turn turn(*this);
  Event event{.type = event::kKeyDown, .key = key};
  dispatch(event);
  return event.defaultPrevented;
}

void Stage::setActive(bool active) {
  if (active == active_) return;
  const Turn turn(*this);
  // Done while `active_` is still true, so listeners hear of the release before the deactivation.
  if (!active) pointer_.release();
  active_ = active;
  dispatch(active ? event::kActivate : event::kDeactivate);
}

void Stage::exiting() {
  const Turn turn(*this);
  dispatch(event::kExiting);
}

}  // namespace tovila
