// A real HTTPS server on this machine, with a certificate made for it alone.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Http.h"

namespace tovila {

class HttpsServer {
 public:
  struct Request {
    std::string method;
    // The path and query as they were sent.
    std::string target;
    std::string body;
  };
  struct Answer {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
  };
  using Handler = std::function<Answer(const Request&)>;

  HttpsServer();
  ~HttpsServer();

  // Answers the requests whose target starts with `prefix`; the longest prefix wins, and what
  // nothing matches gets a 404. A handler runs on one of the server's threads.
  void on(const std::string& prefix, Handler handler);
  void on(const std::string& prefix, Answer answer);

  // "127.0.0.1:port", for the host settings.
  std::string host() const;
  std::string url(const std::string& target) const;
  // The certificate, for the `caFile` setting.
  std::filesystem::path caFile() const;
  std::vector<Request> requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Polls until `done` holds. False if it never does, so that a broken test ends.
bool pollUntil(Http& http, const std::function<bool()>& done);

}  // namespace tovila
