#include "engine/draw/RasterCache.h"

#include <utility>

#include "engine/ContentError.h"

namespace tovila {

const Raster& RasterCache::Entry::raster() {
  std::call_once(
      made_, [this] { raster_ = key_.picture->rasterise(key_.scaleX, key_.scaleY, key_.colour); });
  return raster_;
}

RasterCache::RasterCache() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
  for (unsigned i = 0; i < count; ++i)
    workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

std::shared_ptr<RasterCache::Entry>& RasterCache::entryFor(const RasterKey& key) {
  auto& entry = entries_[key];
  if (!entry) {
    entry = std::make_shared<Entry>(key);
    const Rect area = Matrix::scaling(key.scaleX, key.scaleY).apply(key.picture->roughBounds());
    entry->bytes_ = static_cast<std::size_t>(4 * (area.width + 1) * (area.height + 1));
    bytes_ += entry->bytes_;
  }
  return entry;
}

std::shared_ptr<RasterCache::Entry> RasterCache::need(const RasterKey& key) {
  const auto& entry = entryFor(key);
  entry->lastWanted_ = frame_;
  if (!std::exchange(entry->urgent_, true)) enqueue(entry);
  return entry;
}

std::size_t RasterCache::prepare(const RasterKey& key) {
  const auto& entry = entryFor(key);
  if (std::exchange(entry->lastWanted_, frame_) == 0) enqueue(entry);
  return entry->bytes_;
}

void RasterCache::enqueue(const std::shared_ptr<Entry>& entry) {
  const std::lock_guard lock(mutex_);
  queue_.insert(entry->urgent_ ? queue_.begin() : queue_.end(), entry);
  wake_.notify_one();
}

void RasterCache::endFrame() {
  if (bytes_ > limit_) {
    std::vector<std::shared_ptr<Entry>> idle;
    for (const auto& [key, entry] : entries_)
      if (entry->lastWanted_ < frame_) idle.push_back(entry);
    std::ranges::stable_sort(idle, {}, &Entry::lastWanted_);
    for (auto entry = idle.begin(); entry != idle.end() && bytes_ > limit_; ++entry) {
      bytes_ -= (*entry)->bytes_;
      entries_.erase((*entry)->key_);
    }
  }
  ++frame_;
}

void RasterCache::clear() {
  entries_.clear();
  bytes_ = 0;
}

void RasterCache::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return !queue_.empty(); }) && !stop.stop_requested()) {
    auto entry = queue_.front().lock();
    queue_.pop_front();
    lock.unlock();
    try {
      if (entry) entry->raster();
    } catch (const ContentError&) {
      // The frame that needs the picture tries again, and reports the fault.
    }
    entry.reset();
    lock.lock();
  }
}

}  // namespace tovila
