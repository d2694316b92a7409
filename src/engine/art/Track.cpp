/*
 * Parses and evaluates values that depend on the frame. A track needs at least one key, with
 * frames in order, and `at` relies on both; `times` and `clamped` build new tracks and leave their
 * own as it was. A frame set is a list of ranges, where no range at all means every frame.
 */
#include "engine/art/Track.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/art/Notation.h"

namespace tovila {

Track Track::parse(std::string_view text, Ease ease) {
  if (text.find(':') == std::string_view::npos) return constant(number(text));
  std::vector<Key> keys;
  for (const std::string_view word : words(text)) {
    const auto fields = split(word, ':');
    const auto own = fields.size() == 3 ? easeNamed(fields[2]) : ease;
    if (fields.size() < 2 || fields.size() > 3 || !own)
      throw std::invalid_argument('"' + std::string(word) + "\" is not frame:value[:ease]");
    keys.push_back({number(fields[0]), number(fields[1]), *own});
  }
  // Two keys may share a frame, which makes a jump: "10:0 10:50" gives 0 before frame 10 and 50
  // from there on.
  if (!std::ranges::is_sorted(keys, {}, &Key::frame))
    throw std::invalid_argument("the keys of \"" + std::string(text) + "\" are not in order");
  return Track(std::move(keys));
}

double Track::at(double frame) const {
  const auto next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
  if (next == keys_.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys_.end()) return last.value;
  // `next` lies strictly after `frame`, and `last` does not, so the divisor is never 0.
  const double progress = (frame - last.frame) / (next->frame - last.frame);
  return std::lerp(last.value, next->value, eased(next->ease, progress));
}

double Track::peak() const {
  double peak = 0;
  for (const Key& key : keys_) peak = std::max(peak, std::abs(key.value));
  return peak;
}

Track Track::times(const Track& other) const {
  // Puts the constant on the left, where scaling the other's keys keeps their eases.
  if (moves() && !other.moves()) return other.times(*this);
  std::vector<Key> keys;
  if (!moves()) {
    keys = other.keys_;
    for (Key& key : keys) key.value *= keys_[0].value;
    return Track(std::move(keys));
  }
  // The product of two eased curves fits no single ease, so it is sampled: keys over 1 to 30 and 5
  // to 40 give 40 new ones.
  const auto first = std::lround(std::min(keys_.front().frame, other.keys_.front().frame));
  const auto last = std::lround(std::max(keys_.back().frame, other.keys_.back().frame));
  for (auto whole = first; whole <= last; ++whole) {
    const auto frame = static_cast<double>(whole);
    keys.push_back({frame, at(frame) * other.at(frame), Ease::Linear});
  }
  return Track(std::move(keys));
}

// Limits the keys, not the curve between them; `least` must not exceed `most`.
Track Track::clamped(double least, double most) const {
  std::vector<Key> keys = keys_;
  for (Key& key : keys) key.value = std::clamp(key.value, least, most);
  return Track(std::move(keys));
}

FrameSet FrameSet::parse(std::string_view text) {
  FrameSet set;
  for (const std::string_view range : split(text, ',')) {
    const auto ends = split(range, '-');
    if (ends.size() > 2)
      throw std::invalid_argument('"' + std::string(range) + "\" is not a range of frames");
    // "3" has one end, used as both; "5-" has an empty second end and runs on to INT_MAX. An empty
    // first end throws.
    set.ranges_.emplace_back(wholeNumber(ends[0]),
                             ends.back().empty() ? INT_MAX : wholeNumber(ends.back()));
  }
  return set;
}

bool FrameSet::contains(int frame) const {
  return ranges_.empty() || std::ranges::any_of(ranges_, [frame](const auto& range) {
           return frame >= range.first && frame <= range.second;
         });
}

}  // namespace tovila
