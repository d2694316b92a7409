/*
 * Runs a queue of picture jobs, driven by the stage's tick. Bytes, file reads and downloads all
 * end up as jobs in `jobs_`, where only the front one is ever running; `work` hands over its
 * result and starts the next. Errors found before decoding skip the queue and reach `done` through
 * `fail`.
 */
#include "quindello/utils/Pictures.h"

#include "engine/Background.h"
#include "engine/Stage.h"
#include "quindello/utils/Path.h"

namespace tovila::quindello {

Pictures::Pictures(Stage& stage) : scope_(stage) {
  scope_.listen(stage, event::kTick, [this](Event&) { work(); });
}

void Pictures::decode(std::string bytes, Order order) {
  decode([bytes = std::move(bytes)] { return bytes; }, std::move(order));
}

void Pictures::decode(Files::Read read, Order order) {
  jobs_.push_back({.order = std::move(order), .read = std::move(read)});
}

void Pictures::download(HttpClient& http, const std::string& url, Order order) {
  if (!hasScheme(url, {"https", "http"}))
    return fail("not a web address: " + url, std::move(order));
  http.send({.url = url, .maxBytes = kMostPictureBytes, .mayBePlain = true},
            [this, order = std::move(order)](const HttpResponse& response) {
              if (response.ok())
                decode(response.body, order);
              else
                fail(response.error, order);
            });
}

void Pictures::fail(std::string error, Order order) {
  // Delayed, so that `done` does not run while the caller is still inside `download`.
  scope_.after(1ms, [order = std::move(order), error = std::move(error)] {
    if (!order.owner.expired()) order.done({.error = error});
  });
}

void Pictures::work() {
  if (jobs_.empty()) return;
  // A valid future means that the front job has been started; until it is ready, `get` would block
  // the frame.
  if (auto& result = jobs_.front().result; result.valid()) {
    if (!isReady(result)) return;
    Job ended = std::move(jobs_.front());
    // Taken off before `done` runs, which may itself queue another picture.
    jobs_.pop_front();
    if (!ended.order.owner.expired()) ended.order.done(ended.result.get());
  }
  if (jobs_.empty()) return;
  Job& next = jobs_.front();
  next.result = inBackground(
      [read = std::move(next.read), side = next.order.side, withPng = next.order.withPng] {
        // A failed read becomes empty bytes, which `decodePicture` reports as not a picture.
        return decodePicture(read().value_or(""), side, withPng);
      });
}

}  // namespace tovila::quindello
