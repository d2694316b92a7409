// Loads one of the service's pictures for a banner. The download ends with this object.
#pragma once

#include "quindello/Service.h"
#include "quindello/utils/Pictures.h"

namespace tovila::quindello {

// What every piece of a banner works with.
struct BannerTools {
  Client& client;
  Service& service;
  Pictures& pictures;
};

class LoadThumb {
 public:
  using Arrival = std::function<void(const Bitmap&)>;

  // A picture that is larger than `side` pixels is shrunk. A failure is logged.
  LoadThumb(const BannerTools& tools, const std::string& fileName, int side, Arrival arrived);

 private:
  HttpClient http_;
  Scope scope_;
};

}  // namespace tovila::quindello
