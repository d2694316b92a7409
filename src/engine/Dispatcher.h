// A source of events. Listeners are added through a `Scope` and end with it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace tovila {

// Work that is tied to a life is dropped once that life has expired.
using Life = std::weak_ptr<const void>;
using Handler = std::function<void(Event&)>;

class Dispatcher {
 public:
  // A listener is known by its type, owner and name: adding it again changes nothing. One without
  // a name is always new.
  void addListener(std::string_view type, Life owner, std::string_view name, Handler handler,
                   int priority);
  void removeListener(std::string_view type, const Life& owner, std::string_view name);
  bool hasListeners() const { return !listeners_.empty(); }

  // Runs the listeners by falling priority, then in the order of adding. One that is added
  // meanwhile waits for the next event; one that is removed meanwhile does not run.
  void dispatch(Event& event);
  void dispatch(std::string_view type);

 private:
  struct Listener {
    std::string type;
    Life owner;
    std::string name;
    Handler handler;
    int priority = 0;
    bool removed = false;

    bool live() const { return !removed && !owner.expired(); }
  };

  Listener* find(std::string_view type, const Life& owner, std::string_view name) const;

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace tovila
