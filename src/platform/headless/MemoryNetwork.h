// A network that reaches nobody and remembers what was asked of it.
#pragma once

#include <map>
#include <vector>

#include "platform/Http.h"
#include "platform/Network.h"

namespace tovila {

class MemoryHttp : public Http {
 public:
  std::vector<HttpRequest> sent;
  // Asked at every poll about each request under way; it returns nothing to keep one waiting.
  std::function<std::optional<HttpResponse>(const HttpRequest&)> answer = [](const HttpRequest&) {
    return HttpResponse{.error = "offline"};
  };

  Id send(const HttpRequest& request, Callback done) override;
  void cancel(Id id) override { underWay_.erase(id); }
  void poll() override;

 private:
  std::map<Id, Callback> underWay_;
};

class MemoryNetwork : public Network {
 public:
  std::vector<std::string> links;

  bool openLink(const std::string& url) override {
    links.push_back(url);
    return true;
  }
  Dispatcher& changes() override { return changes_; }

 private:
  Dispatcher changes_;
};

}  // namespace tovila
