// A made-up cross-promotion service with twenty games, whose icons are drawn from the game's own
// pictures. It speaks the protocol, and can answer through an `HttpsServer` or a `MemoryHttp`.
#pragma once

#include <atomic>
#include <optional>
#include <string>

namespace tovila {

class HttpsServer;

class FakeService {
 public:
  static constexpr int kGames = 20;
  static constexpr int kMasterId = 77;

  // Game n, counted from 0, has the campaign 100 + n and the id 200 + n; every fourth is featured.
  struct Offer {
    int games = kGames;
    // Each banner set starts where the last one ended.
    int bannerGames = 3;
    int bannerVersion = 0;
    int bannerAlign = 0;
  };

  explicit FakeService(std::string host) : host_(std::move(host)) {}

  // `target` is a path and query. None for one that the service does not know.
  std::optional<std::string> answer(const std::string& target);
  // The service must outlive the server's last request.
  void serveOn(HttpsServer& server);

  // Not to be changed while a server is answering.
  Offer offer;

 private:
  std::string moreGames() const;
  std::string bannerSet();

  std::string host_;
  std::atomic<int> nextBannerGame_ = 0;
};

}  // namespace tovila
