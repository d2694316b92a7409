// Runs the tests' made-up cross-promotion service on this machine, for looking at the more-games
// window and the banners in the real game.
#include <csignal>
#include <iostream>

#include "support/FakeService.h"
#include "support/HttpsServer.h"

int main(int count, char** arguments) try {
  using namespace tovila;
  const bool threeThumbs = count == 2 && std::string_view(arguments[1]) == "--three-thumbs";
  if (count > 1 && !threeThumbs) {
    std::cerr << "usage: tovila-fake-service [--three-thumbs]\n";
    return 2;
  }

  // Blocked before the server's threads start, so that an interrupt ends the program tidily.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  std::optional<FakeService> service;
  HttpsServer server;
  service.emplace(server.host());
  service->offer.bannerVersion = threeThumbs ? 1 : 2;
  service->serveOn(server);
  std::cout << "Put these in data/settings.json, and start the game. Ctrl+C ends the service.\n"
            << R"(  "serviceHost": ")" << server.host() << "\",\n"
            << R"(  "caFile": )" << server.caFile() << ",\n"
            << std::flush;
  int received = 0;
  return sigwait(&endings, &received);
} catch (const std::exception& fault) {
  std::cerr << "tovila-fake-service: " << fault.what() << '\n';
  return 1;
}
