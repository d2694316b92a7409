// Turns pictures from outside into bitmaps, one at a time and on another thread, so that no frame
// waits for them. Only PNG, JPEG and GIF files of a sensible size are read.
#pragma once

#include <deque>
#include <future>

#include "engine/Scope.h"
#include "engine/draw/Bitmap.h"
#include "platform/Http.h"

namespace tovila::quindello {

struct Decoded {
  Bitmap bitmap;
  // The bitmap as a file, if that was asked for.
  std::string png;
  // Why the bitmap is empty.
  std::string error;
};

class Pictures {
 public:
  static constexpr std::size_t kMostBytes = std::size_t{2} << 20;
  static constexpr int kLongestSide = 2048;

  struct Order {
    // A larger picture is shrunk to fit a square of this side.
    int side = kLongestSide;
    bool withPng = false;
    Life owner;
    // Runs on a later tick, if the owner still lives.
    std::function<void(const Decoded&)> done;
  };

  explicit Pictures(Stage& stage);

  void decode(std::string bytes, Order order);
  // Fetches the picture with the owner's `http`, then decodes it.
  void download(HttpClient& http, const std::string& url, Order order);

 private:
  struct Job {
    Order order;
    std::future<Decoded> result;
    std::string bytes;
  };

  void fail(std::string error, Order order);
  void work();

  std::deque<Job> jobs_;
  Scope scope_;
};

// What `Pictures` does on its thread.
Decoded decodePicture(std::string bytes, int side, bool withPng);
// A PNG file without its notes and profiles, which can unpack to gigabytes.
std::string pixelsOnly(std::string_view png);
std::string encodePng(const Bitmap& bitmap);

}  // namespace tovila::quindello
