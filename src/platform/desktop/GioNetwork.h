// Links and network changes through GIO.
#pragma once

#include "platform/Log.h"
#include "platform/Network.h"

using GNetworkMonitor = struct _GNetworkMonitor;

namespace tovila {

class GioNetwork : public Network {
 public:
  explicit GioNetwork(Log& log) : log_(log) {}
  GioNetwork(const GioNetwork&) = delete;
  GioNetwork& operator=(const GioNetwork&) = delete;
  ~GioNetwork() override;

  // Addresses come from servers, so one that could name a file or a program is refused.
  bool openLink(const std::string& url) override;
  Dispatcher& changes() override;
  void poll() override;

 private:
  Log& log_;
  Dispatcher changes_;
  GNetworkMonitor* monitor_ = nullptr;
  bool changed_ = false;
};

}  // namespace tovila
