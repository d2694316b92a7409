// The system's side of the network: its browser, and word of connections coming and going.
#pragma once

#include <string>
#include <string_view>

#include "engine/Dispatcher.h"

namespace tovila {

class Network {
 public:
  static constexpr std::string_view kChanged = "networkChanged";

  virtual ~Network() = default;

  // Hands a web or store address to the system. False if nothing opened.
  virtual bool openLink(const std::string& url) = 0;
  // Sends `kChanged`, from `poll`. The system is not watched until this is first asked for.
  virtual Dispatcher& changes() = 0;
  virtual void poll() {}
};

}  // namespace tovila
