/*
 * Runs the client on a stage with made-up surroundings, for the tests that derive from it.
 * Requests go to a function that looks first at the answers a test has set and then at the
 * service, and they are answered as the stage ticks. A test therefore moves everything on by
 * ticking: start makes a client, and a tick later its authorisation is answered. Files, requests
 * and events outlive a restart, which is how one test can follow several runs.
 */
#include "quindello/ClientRun.h"

#include <thread>

namespace tovila {
namespace {

using quindello::extension::NativeContext;

// Keeps nothing of its own: what it says and is asked is held in the NativeSide, so it survives
// when a restart replaces the context.
class FakeContext : public NativeContext {
 public:
  explicit FakeContext(NativeSide& side) : side_(side) {}

  bool isSupported() override { return true; }
  std::string version() override { return "9"; }
  std::string implementation() override { return "fake"; }
  std::optional<std::string> deviceUniqueId(const std::string& /*type*/) override {
    ++side_.timesAsked;
    return side_.id;
  }
  void addEventListener(const std::string& /*type*/) override { side_.reporting = this; }

 private:
  NativeSide& side_;
};

}  // namespace

ClientRun::ClientRun() {
  outside.http.answer = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
    // The first key found anywhere in the address wins, in the alphabetical order of the map. An
    // entry without a response is returned as it is and leaves the request unanswered.
    for (const auto& [part, response] : instead)
      if (request.url.find(part) != std::string::npos) return response;
    const auto body = service.answer(request.url.substr(request.url.find('/', 8)));
    return body ? HttpResponse{200, *body} : HttpResponse{.status = 404, .error = "status 404"};
  };
  scope.listen(*stage, event::kTick, [this](Event&) { outside.http.poll(); });
}

void ClientRun::start() {
  // The old client has to go first. Assigning the new one alone would build it while the old one
  // still lived and the stores were still open.
  client.reset();
  outside.platform.stores.close();
  // Requests of earlier runs stay in the list; this mark lets `sent` skip them.
  sentBefore_ = outside.http.sent.size();
  client = std::make_unique<QuinDello>(outside.platform, *stage, library, [this](const auto&) {
    return native.present ? std::make_unique<FakeContext>(native) : nullptr;
  });
  // The listeners are in place before init, so no event of the run can be missed.
  for (const auto type : {QuinDello::MOREAPPS_CLICKED, QuinDello::MOREAPPS_DISMISSED,
                          QuinDello::BANNER_CLICKED, QuinDello::STORE_NOT_OPENED})
    scope.listen(client->DISPACHER(), type, [this](Event& e) { events.emplace_back(e.type); });
  client->init("key1");
}

void ClientRun::startAndAuthorise() {
  start();
  tick();
}

void ClientRun::tick(int times) const {
  for (int i = 0; i < times; ++i) stage->advance(stage->untilNextTick());
}

bool ClientRun::tickUntil(const std::function<bool()>& done) const {
  // The sleep gives the decoding thread time to work. With at least 1 ms a round, it gives up
  // after 30 seconds or more and not at once on a slow machine.
  for (int round = 0; round < 30'000 && !done(); ++round) {
    tick();
    std::this_thread::sleep_for(1ms);
  }
  return done();
}

void ClientRun::tapAt(Point at) const {
  stage->pointer().move(at);
  stage->pointer().press();
  stage->pointer().release();
}

Node& ClientRun::find(std::string_view path) const {
  Node* found = stage->findDeep(path);
  // Throwing ends the test with the missing name, where a null pointer would crash the whole
  // program.
  if (!found) throw std::runtime_error("the stage has no " + std::string(path));
  return *found;
}

Texts ClientRun::sent(const std::string& route) const {
  Texts routes;
  for (const HttpRequest& request : std::span(outside.http.sent).subspan(sentBefore_)) {
    if (request.url.starts_with(kBase + route)) routes.push_back(request.url.substr(kBase.size()));
  }
  return routes;
}

}  // namespace tovila
