// The root of the display tree and the engine's heartbeat. A window or a test feeds it input and
// time; it needs neither a display nor a real clock. Make it with `std::make_shared`.
#pragma once

#include "engine/Clock.h"
#include "engine/Node.h"
#include "engine/Pointer.h"
#include "engine/Transitions.h"
#include "engine/Tweens.h"

namespace tovila {

class Stage : public Node {
 public:
  static constexpr int kFrameRate = 30;

  // Spans the handling of one input or tick. What is retired meanwhile lives until the outermost
  // turn ends, so a handler may destroy the clip or the screen that it runs on.
  class Turn {
   public:
    explicit Turn(Stage& stage) : stage_(stage) { ++stage_.turns_; }
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

   private:
    Stage& stage_;
  };

  Stage();

  Clock& clock() { return clock_; }
  Pointer& pointer() { return pointer_; }
  Tweens& tweens() { return tweens_; }
  Transitions& transitions() { return transitions_; }

  // Lets time pass: timers run when due, and each tick moves clips, tweens and transitions on.
  void advance(Millis time);
  Millis untilNextTick() const;
  std::uint64_t ticks() const { return ticks_; }

  // Returns whether a listener prevented the system's own answer to the key.
  bool pressKey(Key key);
  // Losing the focus also lets go of the pointer.
  void setActive(bool active);
  bool active() const { return active_; }
  void exiting();

  // The clips that a tick has work for, in the order of the tree.
  const std::vector<Clip*>& livelyClips();
  // Called when a clip on the stage starts or stops having work.
  void reviseLively() { livelyKnown_ = false; }
  // Called when a node joins, leaves or moves within the stage's tree.
  void reshape();
  // Changes with every `reshape`, to a number that no stage has had before.
  std::uint64_t shape() const { return shape_; }

  // Keeps the object alive until the present turn, or else the next, has ended.
  void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }

 private:
  void tick();

  Clock clock_;
  Pointer pointer_{*this};
  Tweens tweens_{clock_};
  Transitions transitions_{clock_};
  std::uint64_t ticks_ = 0;
  int turns_ = 0;
  bool active_ = true;
  // Walking the whole tree on every tick would cost more than all else that a quiet screen does.
  std::vector<Clip*> lively_;
  bool livelyKnown_ = false;
  std::uint64_t shape_ = 0;
  std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace tovila
