// Work on a thread of its own, which owns all that it uses. Nothing ever waits for it to end, so a
// game that is closed ends at once, whatever is still at work.
#pragma once

#include <chrono>
#include <future>
#include <thread>
#include <type_traits>

namespace tovila {

template <class Work>
std::future<std::invoke_result_t<Work&>> inBackground(Work work) {
  std::promise<std::invoke_result_t<Work&>> promise;
  auto result = promise.get_future();
  std::thread([promise = std::move(promise), work = std::move(work)]() mutable {
    try {
      promise.set_value(work());
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
  }).detach();
  return result;
}

template <class Result>
bool isReady(const std::future<Result>& result) {
  return result.valid() && result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace tovila
