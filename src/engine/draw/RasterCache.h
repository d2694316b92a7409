// Pictures as pixels. Rasterising is the slow part of drawing, so it is done once for each
// picture, colour and scale, on several threads and where possible ahead of need.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/art/Picture.h"

namespace tovila {

struct RasterKey {
  std::shared_ptr<const Picture> picture;
  std::optional<Colour> colour;
  double scaleX = 1;
  double scaleY = 1;

  auto operator<=>(const RasterKey&) const = default;
};

// Scales that differ only by rounding share a raster.
RasterKey rasterKey(std::shared_ptr<const Picture> picture, std::optional<Colour> colour,
                    const Matrix& view, double detail);
// About as many bytes as the raster will take.
std::size_t rasterBytes(const RasterKey& key);

class RasterCache {
 public:
  class Entry {
   public:
    explicit Entry(RasterKey key);

    const RasterKey& key() const { return key_; }
    bool ready() const { return bandsDone_ == bands_; }
    // Helps to make the raster, and waits for the threads that are doing so.
    const Raster& raster();
    // The longest run of rows that are opaque from edge to edge, placed as the raster is. Asked
    // for only once the raster is ready, and only by the thread that makes draw lists.
    const Rect& opaqueRows();

   private:
    friend RasterCache;

    void drawBands();

    RasterKey key_;
    std::size_t bytes_;
    // A large raster is drawn in bands, side by side.
    int bands_;
    std::atomic<int> bandsTaken_ = 0;
    std::atomic<int> bandsDone_ = 0;
    std::once_flag allotted_;
    Raster raster_;
    std::once_flag failed_;
    std::exception_ptr fault_;
    std::uint64_t lastWanted_ = 0;
    bool urgent_ = false;
    std::optional<Rect> opaqueRows_;
  };

  RasterCache();

  // What has gone unused for longest is dropped to keep within this many bytes.
  void setLimit(std::size_t bytes) { limit_ = bytes; }
  std::size_t limit() const { return limit_; }
  // For the frame being drawn.
  std::shared_ptr<Entry> need(const RasterKey& key);
  void keep(Entry& entry) const { entry.lastWanted_ = frame_; }
  // For some later frame.
  void prepare(const RasterKey& key);
  // The bytes of all that the frame being drawn has asked for.
  std::size_t bytesWanted() const;
  void endFrame();
  // Drops what has gone unused for longest, to keep within the limit: also when a frame is put
  // off, as the pictures of each attempt at it are asked for all the same.
  void trim();
  void clear();

 private:
  std::shared_ptr<Entry>& entryFor(const RasterKey& key);
  void enqueue(const std::shared_ptr<Entry>& entry);
  void work(const std::stop_token& stop);

  std::map<RasterKey, std::shared_ptr<Entry>> entries_;
  std::size_t bytes_ = 0;
  std::size_t limit_ = std::size_t{32} << 20;
  std::uint64_t frame_ = 1;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::weak_ptr<Entry>> queue_;
  // Large rasters take a while to be given back, so a worker lets go of what is dropped.
  std::vector<std::shared_ptr<Entry>> dropped_;
  std::vector<std::jthread> workers_;
};

}  // namespace tovila
