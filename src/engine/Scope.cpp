/*
 * Passes listeners, timers and tweens on to the event source, the stage's clock and its tweens,
 * each with `life_` as the token that ties it to this scope.
 */
#include "engine/Scope.h"

#include "engine/Stage.h"

namespace tovila {

void Scope::listen(Dispatcher& source, std::string_view type, Handler handler, int priority) {
  source.addListener(type, life_, {}, std::move(handler), priority);
}

void Scope::listen(Dispatcher& source, std::string_view type, std::string_view name,
                   Handler handler, int priority) {
  source.addListener(type, life_, name, std::move(handler), priority);
}

void Scope::unlisten(Dispatcher& source, std::string_view type, std::string_view name) {
  // After `reset` this is the new life, not the one that earlier listeners were added with.
  source.removeListener(type, life_, name);
}

TimerId Scope::after(Millis delay, Action action) { return every(delay, std::move(action), 1); }

TimerId Scope::every(Millis period, Action action, int times) {
  return stage_.clock().schedule(life_, period, times, std::move(action));
}

void Scope::cancel(TimerId id) { stage_.clock().cancel(id); }

TweenId Scope::tween(Node& node, Tween tween) {
  return stage_.tweens().start(life_, node, std::move(tween));
}

void Scope::kill(TweenId id) { stage_.tweens().kill(id); }

}  // namespace tovila
