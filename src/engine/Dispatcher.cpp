/*
 * Keeps listeners sorted by falling priority and runs those that match an event's type. Removing a
 * listener only marks it, and the next `addListener` erases it along with those whose owner has
 * expired. `dispatch` works on its own list of shared pointers, so a handler can change the
 * listeners meanwhile.
 */
#include "engine/Dispatcher.h"

#include <algorithm>

namespace tovila {

Dispatcher::Listener* Dispatcher::find(std::string_view type, const Life& owner,
                                       std::string_view name) const {
  for (const auto& listener : listeners_) {
    if (listener->live() && listener->type == type && listener->name == name &&
        listener->owner.lock() == owner.lock())
      return listener.get();
  }
  return nullptr;
}

void Dispatcher::addListener(std::string_view type, Life owner, std::string_view name,
                             Handler handler, int priority) {
  std::erase_if(listeners_, [](const auto& listener) { return !listener->live(); });
  if (!name.empty() && find(type, owner, name)) return;
  // Goes before the first listener of lower priority, so equals keep the order of adding: a 5
  // added to 9, 5, 0 lands before the 0.
  const auto place = std::ranges::find_if(
      listeners_, [priority](const auto& listener) { return listener->priority < priority; });
  listeners_.insert(
      place, std::make_shared<Listener>(Listener{std::string(type), std::move(owner),
                                                 std::string(name), std::move(handler), priority}));
}

void Dispatcher::removeListener(std::string_view type, const Life& owner, std::string_view name) {
  if (Listener* listener = find(type, owner, name)) listener->removed = true;
}

void Dispatcher::dispatch(Event& event) {
  // A handler may change the list or destroy this dispatcher, so nothing of it is used again.
  std::vector<std::shared_ptr<Listener>> due;
  for (const auto& listener : listeners_)
    if (listener->type == event.type) due.push_back(listener);
  for (const auto& listener : due) {
    if (event.cancelled) return;
    // Asked again for each, as an earlier handler may have removed this one or ended its owner.
    if (listener->live()) listener->handler(event);
  }
}

void Dispatcher::dispatch(std::string_view type) {
  Event event{.type = type};
  dispatch(event);
}

}  // namespace tovila
