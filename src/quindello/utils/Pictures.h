// Turns pictures from outside into bitmaps, one at a time and on another thread, so that no frame
// waits for them.
#pragma once

#include <deque>
#include <future>

#include "engine/Scope.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "quindello/utils/PictureDecoding.h"

namespace tovila::quindello {

class Pictures {
 public:
  struct Order {
    // A larger picture is shrunk to fit a square of this side.
    int side = kLongestPictureSide;
    bool withPng = false;
    Life owner;
    // Runs on a later tick, if the owner still lives.
    std::function<void(const Decoded&)> done;
  };

  explicit Pictures(Stage& stage);

  void decode(std::string bytes, Order order);
  // Reads the file on the decoding thread; a read that fails gives no picture.
  void decode(Files::Read read, Order order);
  // Fetches the picture with the owner's `http`, then decodes it.
  void download(HttpClient& http, const std::string& url, Order order);

 private:
  struct Job {
    Order order;
    std::future<Decoded> result;
    Files::Read read;
  };

  void fail(std::string error, Order order);
  void work();

  std::deque<Job> jobs_;
  Scope scope_;
};

}  // namespace tovila::quindello
