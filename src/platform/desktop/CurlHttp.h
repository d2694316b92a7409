// HTTPS through libcurl's multi interface. libcurl and its TLS library are not started until a
// request has to leave the program, which with the default hosts is never.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "platform/Http.h"

namespace tovila {

class CurlHttp : public Http {
 public:
  // `caFile` names a certificate to trust; empty for the system's.
  explicit CurlHttp(std::string caFile = {},
                    std::chrono::milliseconds timeout = std::chrono::seconds(30));
  ~CurlHttp() override;

  Id send(const HttpRequest& request, Callback done) override;
  void cancel(Id id) override;
  void poll() override;

 private:
  struct Library;
  struct Transfer;

  void start(Transfer& transfer, const std::string& url, const HttpRequest& request);
  void collectEnded();

  std::string caFile_;
  std::chrono::milliseconds timeout_;
  std::unique_ptr<Library> library_;
  std::map<Id, std::unique_ptr<Transfer>> transfers_;
  Id lastId_ = 0;
};

}  // namespace tovila
