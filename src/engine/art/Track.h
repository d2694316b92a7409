// Values that depend on the frame. Parsing throws `std::invalid_argument`.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/Ease.h"

namespace tovila {

// A number, or keyframes such as "1:0 10:120 30:0:bounce".
class Track {
 public:
  struct Key {
    double frame;
    double value;
    Ease ease;  // of the way into this key
  };

  explicit Track(std::vector<Key> keys) : keys_(std::move(keys)) {}
  static Track constant(double value) { return Track({{1, value, Ease::Linear}}); }
  static Track parse(std::string_view text, Ease ease);

  bool moves() const { return keys_.size() > 1; }
  double at(double frame) const;
  // The greatest size of any key's value.
  double peak() const;
  // The product of two tracks, frame by frame.
  Track times(const Track& other) const;
  Track clamped(double least, double most) const;

 private:
  std::vector<Key> keys_;
};

// Frames such as "3", "2-9", "5-" or "1-3,7". All frames unless said otherwise.
class FrameSet {
 public:
  FrameSet() = default;
  FrameSet(int first, int last) : ranges_{{first, last}} {}
  static FrameSet parse(std::string_view text);

  bool contains(int frame) const;
  int first() const { return ranges_.empty() ? 1 : ranges_.front().first; }

 private:
  std::vector<std::pair<int, int>> ranges_;
};

}  // namespace tovila
