// Owns an object's listeners, timers and tweens: when the scope closes or dies, none of them runs
// again. An object that hands out callbacks which capture `this` keeps a scope as a member.
#pragma once

#include "engine/Clock.h"
#include "engine/Dispatcher.h"
#include "engine/Tweens.h"

namespace tovila {

class Stage;

class Scope {
 public:
  explicit Scope(Stage& stage) : stage_(stage) {}
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  Life life() const { return life_; }
  bool closed() const { return !life_; }
  // Ends everything, also what is asked for afterwards.
  void close() { life_.reset(); }
  // Ends everything so far, and goes on.
  void reset() { life_ = std::make_shared<char>(); }

  void listen(Dispatcher& source, std::string_view type, Handler handler, int priority = 0);
  // A named listener is added once however often this is called, and can be removed.
  void listen(Dispatcher& source, std::string_view type, std::string_view name, Handler handler,
              int priority = 0);
  void unlisten(Dispatcher& source, std::string_view type, std::string_view name);

  TimerId after(Millis delay, Action action);
  TimerId every(Millis period, Action action, int times = Clock::kForever);
  void cancel(TimerId id);

  TweenId tween(Node& node, Tween tween);
  void kill(TweenId id);

 private:
  Stage& stage_;
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace tovila
