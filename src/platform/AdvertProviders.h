// The outside services that show screens of their own in front of the game.
#pragma once

#include "platform/AdNetwork.h"
#include "platform/AdvertExtension.h"
#include "platform/AppRater.h"

namespace tovila {

struct AdvertProviders {
  AdvertExtension& extension;
  AdNetwork& network;
  AppRater& rater;
};

}  // namespace tovila
