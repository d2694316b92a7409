#include "engine/draw/Bands.h"

#include <algorithm>
#include <utility>

#include "engine/draw/Painter.h"

namespace tovila {
namespace {

// Fewer pixels than this are not worth handing to another thread.
constexpr double kLeastPixelsInBand = 40'000;
constexpr double kLeastRowsInBand = 16;
// Threads that paint besides the one that asks.
const unsigned kHelpers = std::clamp(std::thread::hardware_concurrency(), 1U, 4U) - 1;

}  // namespace

BandPainter::BandPainter() {
  for (unsigned i = 0; i < kHelpers; ++i)
    workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void BandPainter::paint(const DrawList& list, const Bitmap& target,
                        const std::vector<Rect>& areas) {
  std::unique_lock lock(mutex_);
  list_ = &list;
  target_ = target;
  bands_.clear();
  // Twice as many bands as threads, so that one slow band does not keep the others waiting.
  const double most = 2.0 * (kHelpers + 1);
  for (const Rect& area : areas) {
    const double count = std::clamp(
        std::min(area.width * area.height / kLeastPixelsInBand, area.height / kLeastRowsInBand),
        1.0, most);
    const int bands = static_cast<int>(count);
    for (int i = 0; i < bands; ++i)
      bands_.push_back(Rect::between(area.x, area.y + std::floor(area.height * i / bands),
                                     area.right(),
                                     area.y + std::floor(area.height * (i + 1) / bands)));
  }
  taken_ = 0;
  unfinished_ = bands_.size();
  fault_ = nullptr;
  if (bands_.size() > 1) wake_.notify_all();
  paintBands(lock);
  finished_.wait(lock, [this] { return unfinished_ == 0; });
  list_ = nullptr;
  target_ = {};
  target.markChanged();
  if (fault_) std::rethrow_exception(std::exchange(fault_, nullptr));
}

void BandPainter::paintBands(std::unique_lock<std::mutex>& lock) {
  while (taken_ < bands_.size()) {
    const Rect band = bands_[taken_++];
    lock.unlock();
    std::exception_ptr fault;
    try {
      // Each thread paints through a surface of its own, over the same pixels.
      tovila::paint(*list_, target_.rows(0, target_.height()), band);
    } catch (...) {
      fault = std::current_exception();
    }
    lock.lock();
    if (fault && !fault_) fault_ = fault;
    if (--unfinished_ == 0) finished_.notify_all();
  }
}

void BandPainter::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return taken_ < bands_.size(); })) paintBands(lock);
}

}  // namespace tovila
