// A stage with the game's own clips on a headless platform, for the advert services' tests.
#pragma once

#include <thread>

#include "engine/Scope.h"
#include "engine/Stage.h"
#include "engine/art/Library.h"
#include "platform/DataFolder.h"
#include "platform/headless/Headless.h"

namespace tovila {

struct AdvertRun {
  explicit AdvertRun(const std::map<std::string, std::string>& settings = {},
                     Http* realHttp = nullptr)
      : outside(settings, realHttp) {}

  void tick(int times = 1) const {
    while (times-- > 0) {
      stage.advance(stage.untilNextTick());
      outside.platform.http.poll();
    }
  }

  // Ticks while work goes on on other threads.
  bool tickUntil(const std::function<bool()>& done) const {
    for (int round = 0; round < 30'000 && !done(); ++round) {
      tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  void click(std::string_view path) const {
    stage.pointer().move(stage.child(path).stageBounds().centre());
    stage.pointer().press();
    stage.pointer().release();
  }

  void leaveAndReturn() const {
    stage.setActive(false);
    stage.setActive(true);
  }

  Headless outside;
  Library library{findDataFolder()};
  std::shared_ptr<Stage> owner = std::make_shared<Stage>();
  Stage& stage = *owner;
  Scope scope{stage};
};

}  // namespace tovila
