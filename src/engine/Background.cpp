#include "engine/Background.h"

#include <condition_variable>
#include <mutex>

namespace tovila {

namespace {

struct Running {
  std::mutex mutex;
  std::condition_variable ended;
  int count = 0;
};

// Never destroyed, so that work still running while the program ends finds it in place.
Running& running() {
  static auto* const instance = new Running;
  return *instance;
}

}  // namespace

void detail::countBackgroundWork(int change) {
  Running& work = running();
  const std::lock_guard lock(work.mutex);
  work.count += change;
  if (work.count == 0) work.ended.notify_all();
}

void awaitBackgroundWork() {
  Running& work = running();
  std::unique_lock lock(work.mutex);
  work.ended.wait(lock, [&] { return work.count == 0; });
}

}  // namespace tovila
