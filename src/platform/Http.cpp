/*
 * Tracks one owner's requests from sending until they end or are cancelled.
 */
#include "platform/Http.h"

#include <memory>
#include <utility>

namespace tovila {

void HttpClient::send(const HttpRequest& request, Http::Callback done) {
  // The callback is made before `send` returns the id, so both share a slot that is filled
  // afterwards.
  auto id = std::make_shared<Http::Id>();
  *id = http_.send(request, [this, id, done = std::move(done)](const HttpResponse& response) {
    underWay_.erase(*id);
    if (done) done(response);
  });
  underWay_.insert(*id);
}

void HttpClient::cancelAll() {
  for (const Http::Id id : std::exchange(underWay_, {})) http_.cancel(id);
}

}  // namespace tovila
