// Everything outside the game, as one run sees it. The desktop and the tests each fill one in.
#pragma once

#include <chrono>
#include <functional>
#include <random>

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Network.h"
#include "platform/PictureDialogs.h"
#include "platform/Settings.h"
#include "platform/Store.h"

namespace tovila {

struct Platform {
  const Settings& settings;
  const Device& device;
  Log& log;
  Audio& audio;
  Files& files;
  Http& http;
  Network& network;
  // The calendar's time; the run's own is the stage's clock.
  std::function<std::chrono::system_clock::time_point()> date;
  // Ends the run once the event in hand has been dealt with.
  std::function<void()> exit;
  std::mt19937 random;
  // Null where the system has none.
  PictureDialogs* pictureDialogs = nullptr;
  Stores stores{files};
};

}  // namespace tovila
