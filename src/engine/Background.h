// Work on a thread of its own, which owns all that it uses. Nothing waits for it while the game
// runs; only the end of the program does, since the text and picture libraries such work uses tear
// their shared state down at exit.
#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <type_traits>

namespace tovila {

namespace detail {
void countBackgroundWork(int change);
}

// Returns once every work begun by inBackground has ended and let go of all it owned.
void awaitBackgroundWork();

// Waits for the work in the background when it goes out of scope, however the program ends.
struct BackgroundWorkAwaited {
  BackgroundWorkAwaited() = default;
  BackgroundWorkAwaited(const BackgroundWorkAwaited&) = delete;
  BackgroundWorkAwaited& operator=(const BackgroundWorkAwaited&) = delete;
  ~BackgroundWorkAwaited() { awaitBackgroundWork(); }
};

template <class Work>
std::future<std::invoke_result_t<Work&>> inBackground(Work work) {
  struct Job {
    std::promise<std::invoke_result_t<Work&>> promise;
    Work work;
  };
  auto job = std::make_unique<Job>(Job{{}, std::move(work)});
  auto result = job->promise.get_future();
  detail::countBackgroundWork(+1);
  try {
    std::thread([job = std::move(job)]() mutable {
      {
        // Whatever the work held, and a result nobody took, goes before the work counts as ended.
        const auto owned = std::move(job);
        try {
          owned->promise.set_value(owned->work());
        } catch (...) {
          owned->promise.set_exception(std::current_exception());
        }
      }
      detail::countBackgroundWork(-1);
    }).detach();
  } catch (...) {
    detail::countBackgroundWork(-1);
    throw;
  }
  return result;
}

template <class Result>
bool isReady(const std::future<Result>& result) {
  return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace tovila
