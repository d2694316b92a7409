/*
 * Makes rasters in bands on worker threads and keeps them by key until the byte limit pushes them
 * out. need and prepare put an entry in the queue, workers draw its bands, and Entry::raster lets
 * the caller draw too before it waits. The mutex guards only the queue and the dropped list; the
 * map, the byte count and the frame stamps have no lock and belong to the one thread that calls
 * the cache. Bands are shared out through atomics.
 */
#include "engine/draw/RasterCache.h"

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

namespace tovila {
namespace {

constexpr std::size_t kBytesInBand = 400'000;
constexpr std::size_t kMostBands = 8;
constexpr double kLargestRaster = 4096;  // pixels to a side

// The loop goes one past the last row so that a run reaching the bottom is closed too. If rows 2
// to 5 are opaque, row 6 closes a run of 4 from row 2. The first of equal runs wins, and with none
// the height is 0.
Rect findOpaqueRows(const Raster& raster) {
  const Bitmap& bitmap = raster.bitmap;
  int longest = 0, first = 0;
  for (int y = 0, top = 0; y <= bitmap.height(); ++y) {
    const bool opaque =
        y < bitmap.height() && std::all_of(bitmap.row(y), bitmap.row(y) + bitmap.width(),
                                           [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
    if (opaque) continue;
    if (y - top > longest) std::tie(longest, first) = std::pair(y - top, top);
    top = y + 1;
  }
  return {raster.corner.x, raster.corner.y + first, 1.0 * bitmap.width(), 1.0 * longest};
}

}  // namespace

std::size_t rasterBytes(const RasterKey& key) {
  const Rect area = Matrix::scaling(key.scaleX, key.scaleY).apply(key.picture->roughBounds());
  return static_cast<std::size_t>(4 * (area.width + 1) * (area.height + 1));
}

RasterKey rasterKey(std::shared_ptr<const Picture> picture, std::optional<Colour> colour,
                    const Matrix& view, double detail) {
  const Rect size = view.apply(picture->roughBounds());
  // A picture 8192 pixels wide in the view gets a detail of at most 0.5. Rounding to steps of
  // 1/4096 then makes nearly equal details compare equal, and the floor of one step keeps the
  // scale from becoming 0.
  detail = std::min(detail, kLargestRaster / std::max(size.width, size.height));
  detail = std::max(std::round(detail * 4096), 1.0) / 4096;
  return {std::move(picture), colour, view.scaleX() * detail, view.scaleY() * detail};
}

// The members are initialised in the order of their declaration, each from the one before. A
// raster of 1,000,000 bytes gets 3 bands.
RasterCache::Entry::Entry(RasterKey key)
    : key_(std::move(key)),
      bytes_(rasterBytes(key_)),
      bands_(static_cast<int>(std::min(1 + bytes_ / kBytesInBand, kMostBands))) {}

void RasterCache::Entry::drawBands() {
  while (bandsTaken_ < bands_) {
    const int band = bandsTaken_++;
    // Another thread may have taken the last band since the loop's test.
    if (band >= bands_) return;
    try {
      std::call_once(allotted_,
                     [this] { raster_ = key_.picture->blankRaster(key_.scaleX, key_.scaleY); });
      const int height = raster_.bitmap.height();
      // Neighbouring bands share a bound, so no row is missed or drawn twice: 100 rows in 3 bands
      // split at 33 and 66.
      key_.picture->drawRows(raster_, height * band / bands_, height * (band + 1) / bands_,
                             key_.colour);
    } catch (const std::exception&) {
      std::call_once(failed_, [this] { fault_ = std::current_exception(); });
    }
    // A band that failed counts as done as well, or raster() would wait for ever; it rethrows the
    // fault instead.
    ++bandsDone_;
    bandsDone_.notify_all();
  }
}

const Raster& RasterCache::Entry::raster() {
  drawBands();
  for (int done = bandsDone_; done < bands_; done = bandsDone_) bandsDone_.wait(done);
  if (fault_) std::rethrow_exception(fault_);
  return raster_;
}

const Rect& RasterCache::Entry::opaqueRows() {
  if (!opaqueRows_) opaqueRows_ = findOpaqueRows(raster());
  return *opaqueRows_;
}

RasterCache::RasterCache() {
  // The count may be reported as 0, so it is clamped first, which gives 1 to 7 workers beside the
  // calling thread.
  const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, 8U) - 1;
  for (unsigned i = 0; i < count; ++i)
    workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

std::shared_ptr<RasterCache::Entry>& RasterCache::entryFor(const RasterKey& key) {
  auto& entry = entries_[key];
  if (!entry) {
    entry = std::make_shared<Entry>(key);
    bytes_ += entry->bytes_;
  }
  return entry;
}

std::shared_ptr<RasterCache::Entry> RasterCache::need(const RasterKey& key) {
  const auto& entry = entryFor(key);
  entry->lastWanted_ = frame_;
  // An entry already queued by prepare is queued again at the front, once; the later copies find
  // no bands left to take.
  if (!entry->ready() && !std::exchange(entry->urgent_, true)) enqueue(entry);
  return entry;
}

void RasterCache::prepare(const RasterKey& key) {
  const auto& entry = entryFor(key);
  // Frames count from 1, so a stamp of 0 marks an entry that is new.
  if (std::exchange(entry->lastWanted_, frame_) == 0) enqueue(entry);
}

std::size_t RasterCache::bytesWanted() const {
  std::size_t bytes = 0;
  for (const auto& [key, entry] : entries_)
    if (entry->lastWanted_ == frame_) bytes += entry->bytes_;
  return bytes;
}

void RasterCache::enqueue(const std::shared_ptr<Entry>& entry) {
  const std::lock_guard lock(mutex_);
  // One copy for each band lets that many workers join in. The queue holds weak pointers, so it
  // keeps no dropped entry alive.
  queue_.insert(entry->urgent_ ? queue_.begin() : queue_.end(), entry->bands_, entry);
  if (entry->bands_ == 1)
    wake_.notify_one();
  else
    wake_.notify_all();
}

void RasterCache::endFrame() {
  // Trimming comes before the count moves on, as entries stamped with the current frame are spared
  // even over the limit.
  trim();
  ++frame_;
}

void RasterCache::trim() {
  if (bytes_ <= limit_) return;
  std::vector<std::shared_ptr<Entry>> idle;
  for (const auto& [key, entry] : entries_)
    if (entry->lastWanted_ < frame_) idle.push_back(entry);
  std::ranges::stable_sort(idle, {}, &Entry::lastWanted_);
  auto entry = idle.begin();
  for (; entry != idle.end() && bytes_ > limit_; ++entry) {
    bytes_ -= (*entry)->bytes_;
    entries_.erase((*entry)->key_);
  }
  idle.erase(entry, idle.end());
  if (idle.empty()) return;
  const std::lock_guard lock(mutex_);
  std::ranges::move(idle, std::back_inserter(dropped_));
  wake_.notify_one();
}

void RasterCache::clear() {
  entries_.clear();
  bytes_ = 0;
}

void RasterCache::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The wait can also return true after a stop request if work is left, hence the second test.
  while (wake_.wait(lock, stop, [this] { return !queue_.empty() || !dropped_.empty(); }) &&
         !stop.stop_requested()) {
    if (!dropped_.empty()) {
      auto dropped = std::exchange(dropped_, {});
      lock.unlock();
      dropped.clear();
      lock.lock();
      continue;
    }
    auto entry = queue_.front().lock();
    queue_.pop_front();
    lock.unlock();
    if (entry) entry->drawBands();
    // This may be the last reference, so it is let go before the lock is taken again.
    entry.reset();
    lock.lock();
  }
}

}  // namespace tovila
