// HTTPS requests that never block a frame. Certificates are verified, redirects lead to HTTPS only,
// and a host under ".invalid" fails without a look-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace tovila {

struct HttpRequest {
  // Blanks, control characters and bytes beyond ASCII are percent-encoded on the way out.
  std::string url;
  // A URL-encoded form makes the request a POST.
  std::optional<std::string> form = std::nullopt;
  // A longer answer is a failure.
  std::size_t maxBytes = std::size_t{4} << 20;
  // The address itself may be a plain HTTP one.
  bool mayBePlain = false;
};

struct HttpResponse {
  // 0 when no answer came.
  int status = 0;
  // The bytes of a whole answer with a 2xx status; else empty.
  std::string body;
  // Why there is no body, for the log.
  std::string error;

  bool ok() const { return error.empty(); }
};

class Http {
 public:
  using Id = std::uint64_t;
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~Http() = default;

  // `done` runs exactly once, from a later `poll`, unless the request is cancelled first.
  virtual Id send(const HttpRequest& request, Callback done) = 0;
  // Does nothing for a request that has ended.
  virtual void cancel(Id id) = 0;
  // Moves the transfers on and delivers those that have ended; the frame loop calls it.
  virtual void poll() = 0;
};

// One owner's requests. Those still under way are cancelled when it goes, so their callbacks may
// refer to the owner.
class HttpClient {
 public:
  explicit HttpClient(Http& http) : http_(http) {}
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient() { cancelAll(); }

  void send(const HttpRequest& request, Http::Callback done = {});
  void cancelAll();

 private:
  Http& http_;
  std::set<Http::Id> underWay_;
};

}  // namespace tovila
