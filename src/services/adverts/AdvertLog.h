// The advert wrapper's lines in the diagnostic output.
#pragma once

#include <string>

#include "platform/Log.h"

namespace tovila {

struct AdvertLog {
  Log& log;

  void operator()(const std::string& message) const { log.write("[AdMob] " + message); }
};

}  // namespace tovila
