/*
 * Keeps HTTP requests in memory and settles each one in the first `poll` at which `answer` has a
 * response for it.
 */
#include "platform/headless/MemoryNetwork.h"

namespace tovila {

Http::Id MemoryHttp::send(const HttpRequest& request, Callback done) {
  sent.push_back(request);
  // An id is the request's place in `sent` counted from 1, so id 1 is `sent[0]`, as `poll`
  // assumes.
  underWay_[sent.size()] = std::move(done);
  return sent.size();
}

void MemoryHttp::poll() {
  // A callback may send and cancel.
  std::vector<Id> ids;
  ids.reserve(underWay_.size());
  for (const auto& [id, done] : underWay_) ids.push_back(id);
  for (const Id id : ids) {
    if (!underWay_.contains(id)) continue;
    // The request is taken out before its callback runs, so it cannot be answered twice.
    if (const auto response = answer(sent[id - 1])) underWay_.extract(id).mapped()(*response);
  }
}

}  // namespace tovila
