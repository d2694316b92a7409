// Repaints a frame in bands of rows, side by side on several threads. What a row shows depends on
// nothing painted in another row, so the bands together paint what one pass would.
#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/draw/DrawList.h"

namespace tovila {

class BandPainter {
 public:
  BandPainter();

  // Paints each of the rectangles as `paint` would, and returns once all are painted.
  void paint(const DrawList& list, const Bitmap& target, const std::vector<Rect>& areas);

 private:
  void work(const std::stop_token& stop);
  // Paints bands until none are left to take. Call with the lock held.
  void paintBands(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable finished_;
  // The frame being painted.
  const DrawList* list_ = nullptr;
  Bitmap target_;
  std::vector<Rect> bands_;
  std::size_t taken_ = 0;
  std::size_t unfinished_ = 0;
  std::exception_ptr fault_;
  std::vector<std::jthread> workers_;
};

}  // namespace tovila
