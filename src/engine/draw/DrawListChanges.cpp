// The comparison of two lists, which tells what must be repainted.
#include "engine/draw/DrawList.h"

namespace tovila {
namespace {

// Only whether there is a mask counts here, because the steps within a layer and its mask are
// compared on their own.
bool paintsTheSame(const DrawStep& a, const DrawStep& b) {
  return a.matrix == b.matrix && a.box == b.box && a.alpha == b.alpha && a.flash == b.flash &&
         a.raster == b.raster && a.flat == b.flat && a.filters == b.filters &&
         (a.mask == 0) == (b.mask == 0);
}

void addMerged(std::vector<Rect>& rects, Rect added) {
  if (added.empty()) return;
  for (auto other = rects.begin(); other != rects.end();) {
    if (other->grown(8).overlaps(added)) {
      added = added.united(*other);
      rects.erase(other);
      // The union may now reach rectangles already passed, so the search starts again. This is
      // what keeps the result free of overlaps.
      other = rects.begin();
    } else {
      ++other;
    }
  }
  rects.push_back(added);
}

}  // namespace

std::vector<Rect> DrawList::changesSince(const DrawList& before) const {
  std::vector<bool> kept(before.steps_.size());
  std::vector<Rect> changes;
  const DrawStep* frontmost = before.steps_.data();
  const DrawStep* glowing = nullptr;  // the last layer whose halo follows its content
  for (const DrawStep& step : steps_) {
    if (step.filters && step.filters->spreads()) glowing = &step;
    const DrawStep* old = before.find(step);
    if (old) kept[old - before.steps_.data()] = true;
    // An unchanged step must also keep its order. If A, B becomes B, A, then B moves `frontmost`
    // past A, and A is repainted.
    if (old && old >= frontmost && paintsTheSame(step, *old)) {
      frontmost = old;
      continue;
    }
    if (old) addMerged(changes, old->box);
    // A change inside a spreading layer alters its halo too, so the layer's whole box is
    // repainted.
    addMerged(changes, glowing && &step <= glowing + glowing->content ? glowing->box : step.box);
  }
  for (std::size_t i = 0; i < kept.size(); ++i)
    if (!kept[i]) addMerged(changes, before.steps_[i].box);
  return changes;
}

}  // namespace tovila
